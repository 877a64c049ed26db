/*
 * Serves the user pool's operations through one POST handler that picks its branch by the
 * X-Amz-Target header. A call is first journaled, then given a planned fault if there is one, then
 * checked for its content type and JSON body, and only then acts on accounts, tokens or codes.
 * Accounts and reset codes are reached through the directory and its store, tokens through the
 * issuer, and mail goes to the mailbox. Password sign-in, the making of a reset code and its
 * redemption share one mutex, because each reads state and then writes what depends on it.
 */
#include "tools/standin/src/UserPoolService.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <vector>

#include "Platform/SecureStore/SecureRandom.h"
#include "tools/standin/src/Mailbox.h"
#include "tools/standin/src/RequestJournal.h"
#include "tools/standin/src/SignInDirectory.h"
#include "tools/standin/src/TokenIssuer.h"

namespace Tools::Standin {
namespace {

// Serves both ways: as the type of the answers and as the prefix a request's Content-Type must
// have, so "application/x-amz-json-1.1; charset=utf-8" is accepted too.
constexpr const char* JsonType = "application/x-amz-json-1.1";
// The closing dot belongs to the prefix, so what follows it is the bare operation name:
// "AWSCognitoIdentityProviderService.GetUser" gives "GetUser".
constexpr const char* TargetPrefix = "AWSCognitoIdentityProviderService.";

struct ServiceError {
    int Status;
    std::string Type;
    std::string Message;
};

void Answer(httplib::Response& response, const nlohmann::json& body) {
    response.status = 200;
    response.set_content(body.dump(), JsonType);
}

// The error type goes out twice, in the header and as "__type" in the body, so a client may read
// it from either.
void Fail(httplib::Response& response, const ServiceError& error) {
    response.status = error.Status;
    response.set_header("x-amzn-ErrorType", error.Type);
    response.set_content(nlohmann::json{{"__type", error.Type}, {"message", error.Message}}.dump(), JsonType);
}

ServiceError Invalid(const std::string& message) { return {400, "InvalidParameterException", message}; }
ServiceError NotAuthorized(const std::string& message) { return {400, "NotAuthorizedException", message}; }

// A member that is missing or is not a string reads as empty, so callers need one emptiness test
// for both: a USERNAME of 42 is answered like no USERNAME at all.
std::string StringMember(const nlohmann::json& body, const char* name) {
    const auto found = body.find(name);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string MaskedEmail(const std::string& email) {
    const auto at = email.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= email.size()) return "***";
    return email.substr(0, 1) + "***@" + email.substr(at + 1, 1) + "***";
}

ServiceError ShortPassword() {
    return {400, "InvalidPasswordException", "Password does not conform to policy: Password not long enough"};
}
// Shared by the case of no kept code and the case of a wrong one, so the two answers cannot drift
// apart.
ServiceError CodeMismatch() {
    return {400, "CodeMismatchException", "Invalid verification code provided, please try again."};
}

// Six decimal digits from random bytes below 250 (a multiple of 10), so each digit is as likely.
std::string SixDigitCode() {
    std::string code;
    while (code.size() < 6) {
        // Sixteen bytes nearly always yield six digits in one draw; the outer loop draws again
        // when too many were refused.
        std::vector<unsigned char> bytes(16);
        std::string error;
        if (!Platform::SecureStore::SecureRandom::Fill(bytes, error))
            throw std::runtime_error("No random reset code: " + error);
        for (const unsigned char byte : bytes) {
            // Byte 137 gives "7" and byte 253 is skipped. Taking all 256 values would make the
            // digits 0 to 5 slightly more likely than 6 to 9. The size test ends the code at six
            // while bytes are left over.
            if (byte < 250 && code.size() < 6) code += static_cast<char>('0' + byte % 10);
        }
    }
    return code;
}

nlohmann::json AuthenticationResult(const IssuedTokens& tokens) {
    nlohmann::json result = {{"AccessToken", tokens.AccessToken},
                             {"ExpiresIn", tokens.ExpiresIn},
                             {"IdToken", tokens.IdToken},
                             {"TokenType", "Bearer"}};
    // Left out rather than sent empty, so a client that refreshes does not overwrite the token it
    // holds.
    if (!tokens.RefreshToken.empty()) result["RefreshToken"] = tokens.RefreshToken;
    return {{"AuthenticationResult", result}, {"ChallengeParameters", nlohmann::json::object()}};
}

}  // namespace

// The handler keeps a pointer to this service, which must therefore outlive the server's use of
// it. The server may run handlers on several threads at once, hence the mutex around steps that
// belong together.
void UserPoolService::Register(httplib::Server& server) {
    server.Post("/", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string target = request.get_header_value("X-Amz-Target");
        // Searching backwards from position 0 can match only at the start, so this is a "starts
        // with" test. A request that fails it is answered without being journaled.
        if (target.rfind(TargetPrefix, 0) != 0) {
            Fail(response, {400, "UnknownOperationException", ""});
            return;
        }
        const std::string operation = target.substr(std::string(TargetPrefix).size());
        // Parsed without exceptions: bad JSON gives a discarded value, which is refused further
        // down, after the journal has seen the call.
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        nlohmann::json details;
        // Of the whole body only the flow's name is handed to the journal; passwords, tokens and
        // codes are not.
        if (body.is_object() && body.contains("AuthFlow") && body["AuthFlow"].is_string())
            details = {{"AuthFlow", body["AuthFlow"]}};
        _journal.Record("user-pool", operation, details);
        // Taken before the body is judged and before anything is changed, so a faulted call leaves
        // accounts, tokens and codes as they were.
        if (const auto fault = _journal.TakeFault(operation)) {
            Fail(response,
                 {fault->Status, fault->Type.empty() ? "InternalErrorException" : fault->Type, fault->Message});
            return;
        }
        if (request.get_header_value("Content-Type").rfind(JsonType, 0) != 0 || body.is_discarded() ||
            !body.is_object()) {
            Fail(response, {400, "SerializationException", "Start of structure or map found where not expected."});
            return;
        }

        if (operation == "InitiateAuth") {
            const auto client = _directory.FindClient(StringMember(body, "ClientId"));
            if (!client) {
                Fail(response, {400, "ResourceNotFoundException",
                                "User pool client " + StringMember(body, "ClientId") + " does not exist."});
                return;
            }
            const std::string flow = StringMember(body, "AuthFlow");
            // Without AuthParameters an empty object stands in, and the branches below then report
            // the first parameter they miss.
            const auto parameters = body.value("AuthParameters", nlohmann::json::object());
            if (flow == "USER_PASSWORD_AUTH") {
                const std::string username = StringMember(parameters, "USERNAME");
                const std::string password = StringMember(parameters, "PASSWORD");
                if (username.empty()) return Fail(response, Invalid("Missing required parameter USERNAME"));
                if (password.empty()) return Fail(response, Invalid("Missing required parameter PASSWORD"));
                // Held from reading the count to writing it. Without it, two wrong attempts at
                // once could both read 3 and both write 4, and one of them would go uncounted.
                std::lock_guard lock(_mutex);
                const auto user = _directory.FindUser(username);
                if (!user) return Fail(response, {400, "UserNotFoundException", "User does not exist."});
                // Tested before the password: after five wrong ones the count is 5, and the sixth
                // attempt is refused even with the right password, without the cost of a hash.
                if (user->FailedAttempts >= MaxFailedAttempts)
                    return Fail(response, NotAuthorized("Password attempts exceeded"));
                if (!_directory.CheckPassword(*user, password)) {
                    _directory.SetFailedAttempts(*user, user->FailedAttempts + 1);
                    return Fail(response, NotAuthorized("Incorrect username or password."));
                }
                // A right password clears the count, and a count already at zero saves the write.
                if (user->FailedAttempts != 0) _directory.SetFailedAttempts(*user, 0);
                // Told only to whoever knows the password.
                if (user->Disabled) return Fail(response, NotAuthorized("User is disabled."));
                // Issue is given no scope here, so the tokens get its default, the user API's
                // scope.
                return Answer(response, AuthenticationResult(_issuer.Issue(*user, client->ClientId, true)));
            }
            // Two names for the same flow.
            if (flow == "REFRESH_TOKEN_AUTH" || flow == "REFRESH_TOKEN") {
                const std::string refreshToken = StringMember(parameters, "REFRESH_TOKEN");
                if (refreshToken.empty()) return Fail(response, Invalid("Missing required parameter REFRESH_TOKEN"));
                // The check also compares the client, so a refresh token presented under another
                // client's id is answered as invalid. Expired is asked for first because Valid is
                // false for it too, and its message would be lost.
                const auto verdict = _issuer.CheckRefreshToken(refreshToken, client->ClientId);
                if (verdict.Result == TokenVerdict::Outcome::Expired)
                    return Fail(response, NotAuthorized("Refresh Token has expired"));
                if (!verdict.Valid()) return Fail(response, NotAuthorized("Invalid Refresh Token"));
                // The account was read afresh by the check, so disabling it also stops refresh
                // tokens issued earlier.
                if (verdict.User->Disabled) return Fail(response, NotAuthorized("User is disabled."));
                // The new access token has the scopes of the grant the refresh token renews.
                return Answer(response, AuthenticationResult(
                                            _issuer.Issue(*verdict.User, client->ClientId, false, verdict.Scope)));
            }
            return Fail(response, Invalid("Initiate Auth method not supported."));
        }

        // Both operations identify the user by the access token alone, so they share its checks;
        // the body names no user.
        if (operation == "GetUser" || operation == "ChangePassword") {
            const auto verdict = _issuer.CheckAccessToken(StringMember(body, "AccessToken"));
            if (verdict.Result == TokenVerdict::Outcome::Expired)
                return Fail(response, NotAuthorized("Access Token has expired"));
            if (!verdict.Valid()) return Fail(response, NotAuthorized("Invalid Access Token"));
            // A token of the hosted page serves the user API only when its grant asked for it.
            if (!verdict.HasScope(UserAdminScope))
                return Fail(response, NotAuthorized("Access Token does not have required scopes"));
            // Refers into the verdict, which lives until the end of this block.
            const PoolUser& user = *verdict.User;
            if (operation == "GetUser") {
                // The sub is a field of the account and not one of its attributes, so it is put at
                // the head of the list by hand.
                nlohmann::json attributes = nlohmann::json::array({{{"Name", "sub"}, {"Value", user.Sub}}});
                for (const auto& [name, value] : user.Attributes)
                    attributes.push_back({{"Name", name}, {"Value", value}});
                return Answer(response, {{"Username", user.Username}, {"UserAttributes", attributes}});
            }
            const std::string previous = StringMember(body, "PreviousPassword");
            const std::string proposed = StringMember(body, "ProposedPassword");
            // An empty previous password is refused without a lookup. The old password is judged
            // before the new one's length, so a caller who does not know it learns nothing of the
            // policy.
            if (previous.empty() || !_directory.CheckPassword(user, previous))
                return Fail(response, NotAuthorized("Incorrect username or password."));
            if (proposed.size() < MinPasswordLength) return Fail(response, ShortPassword());
            _directory.SetPassword(user, proposed);
            return Answer(response, nlohmann::json::object());
        }

        if (operation == "ForgotPassword") {
            if (!_directory.FindClient(StringMember(body, "ClientId")))
                return Fail(response, {400, "ResourceNotFoundException", "User pool client does not exist."});
            const std::string username = StringMember(body, "Username");
            if (username.empty()) return Fail(response, Invalid("Missing required parameter Username"));
            // The same answer whether the pool knows the user or not: it never tells who
            // has an account. Only a password account that can sign in gets a code.
            std::string destination = username;
            const auto user = _directory.FindUser(username);
            if (user) {
                const auto email = user->Attributes.find("email");
                destination = email == user->Attributes.end() ? std::string() : email->second;
                // A federated account without a password, a disabled one or one without an email
                // address gets no code, yet goes on to the common answer below.
                if (user->HasPassword && !user->Disabled && !destination.empty()) {
                    // Keeping and mailing happen under one lock, so with two requests at once the
                    // code mailed last is also the one kept.
                    std::lock_guard lock(_mutex);
                    const std::string code = SixDigitCode();
                    // The end is counted on the issuer's clock, the same one the redemption reads,
                    // so a test that moves that clock moves both.
                    _directory.Store().KeepResetCode(user->Sub, code, _issuer.NowSeconds() + ResetCodeLifetimeSeconds);
                    _mailbox.Deliver(destination, "Your verification code",
                                     "Your password reset code is " + code + ". It serves once, for one hour.");
                }
            }
            return Answer(response, {{"CodeDeliveryDetails",
                                      {{"AttributeName", "email"},
                                       {"DeliveryMedium", "EMAIL"},
                                       {"Destination", MaskedEmail(destination)}}}});
        }

        if (operation == "ConfirmForgotPassword") {
            if (!_directory.FindClient(StringMember(body, "ClientId")))
                return Fail(response, {400, "ResourceNotFoundException", "User pool client does not exist."});
            const std::string username = StringMember(body, "Username");
            const std::string code = StringMember(body, "ConfirmationCode");
            const std::string password = StringMember(body, "Password");
            if (username.empty()) return Fail(response, Invalid("Missing required parameter Username"));
            if (code.empty()) return Fail(response, Invalid("Missing required parameter ConfirmationCode"));
            if (password.empty()) return Fail(response, Invalid("Missing required parameter Password"));
            // The policy before the code, so a refused password leaves the code to use.
            if (password.size() < MinPasswordLength) return Fail(response, ShortPassword());
            // Held from finding the code to forgetting it, so two requests with the same code
            // cannot both set a password, and wrong tries are counted one at a time.
            std::lock_guard lock(_mutex);
            const auto user = _directory.FindUser(username);
            // An unknown user is told what a wrong code is told.
            const auto kept = user ? _directory.Store().FindResetCode(user->Sub) : std::nullopt;
            if (!kept) return Fail(response, CodeMismatch());
            // Tested before the code is compared: after five wrong codes even the right one is
            // refused, until a new request replaces it and its count starts at zero.
            if (kept->WrongAttempts >= MaxWrongResetCodes)
                return Fail(response,
                            {400, "LimitExceededException", "Attempt limit exceeded, please try after some time."});
            // The end itself is too late: a code kept at 1000 ends at 4600, serves at 4599 and is
            // refused at 4600.
            if (kept->ExpiresAt <= _issuer.NowSeconds())
                return Fail(response,
                            {400, "ExpiredCodeException", "Invalid code provided, please request a code again."});
            if (!_directory.Store().ResetCodeMatches(user->Sub, code)) {
                _directory.Store().CountWrongResetCode(user->Sub);
                return Fail(response, CodeMismatch());
            }
            // Forgotten before the password is set, so a failure in between costs the user a new
            // code rather than leaving a used one alive.
            _directory.Store().ForgetResetCode(user->Sub);
            _directory.SetPassword(*user, password);
            // The new password is the right one: the count of wrong ones starts again.
            _directory.SetFailedAttempts(*user, 0);
            return Answer(response, nlohmann::json::object());
        }

        Fail(response, {400, "UnknownOperationException", ""});
    });
}

}  // namespace Tools::Standin
