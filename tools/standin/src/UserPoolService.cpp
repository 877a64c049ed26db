#include "tools/standin/src/UserPoolService.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "tools/standin/src/RequestJournal.h"
#include "tools/standin/src/SignInDirectory.h"
#include "tools/standin/src/TokenIssuer.h"

namespace Tools::Standin {
namespace {

constexpr const char* JsonType = "application/x-amz-json-1.1";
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

void Fail(httplib::Response& response, const ServiceError& error) {
    response.status = error.Status;
    response.set_header("x-amzn-ErrorType", error.Type);
    response.set_content(nlohmann::json{{"__type", error.Type}, {"message", error.Message}}.dump(), JsonType);
}

ServiceError Invalid(const std::string& message) { return {400, "InvalidParameterException", message}; }
ServiceError NotAuthorized(const std::string& message) { return {400, "NotAuthorizedException", message}; }

std::string StringMember(const nlohmann::json& body, const char* name) {
    const auto found = body.find(name);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string MaskedEmail(const std::string& email) {
    const auto at = email.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= email.size()) return "***";
    return email.substr(0, 1) + "***@" + email.substr(at + 1, 1) + "***";
}

nlohmann::json AuthenticationResult(const IssuedTokens& tokens) {
    nlohmann::json result = {{"AccessToken", tokens.AccessToken},
                             {"ExpiresIn", tokens.ExpiresIn},
                             {"IdToken", tokens.IdToken},
                             {"TokenType", "Bearer"}};
    if (!tokens.RefreshToken.empty()) result["RefreshToken"] = tokens.RefreshToken;
    return {{"AuthenticationResult", result}, {"ChallengeParameters", nlohmann::json::object()}};
}

}  // namespace

void UserPoolService::Register(httplib::Server& server) {
    server.Post("/", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string target = request.get_header_value("X-Amz-Target");
        if (target.rfind(TargetPrefix, 0) != 0) {
            Fail(response, {400, "UnknownOperationException", ""});
            return;
        }
        const std::string operation = target.substr(std::string(TargetPrefix).size());
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        nlohmann::json details;
        if (body.is_object() && body.contains("AuthFlow") && body["AuthFlow"].is_string())
            details = {{"AuthFlow", body["AuthFlow"]}};
        _journal.Record("user-pool", operation, details);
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
            const auto parameters = body.value("AuthParameters", nlohmann::json::object());
            if (flow == "USER_PASSWORD_AUTH") {
                const std::string username = StringMember(parameters, "USERNAME");
                const std::string password = StringMember(parameters, "PASSWORD");
                if (username.empty()) return Fail(response, Invalid("Missing required parameter USERNAME"));
                if (password.empty()) return Fail(response, Invalid("Missing required parameter PASSWORD"));
                std::lock_guard lock(_mutex);
                const auto user = _directory.FindUser(username);
                if (!user) return Fail(response, {400, "UserNotFoundException", "User does not exist."});
                if (user->FailedAttempts >= MaxFailedAttempts)
                    return Fail(response, NotAuthorized("Password attempts exceeded"));
                if (!_directory.CheckPassword(*user, password)) {
                    _directory.SetFailedAttempts(*user, user->FailedAttempts + 1);
                    return Fail(response, NotAuthorized("Incorrect username or password."));
                }
                if (user->FailedAttempts != 0) _directory.SetFailedAttempts(*user, 0);
                return Answer(response, AuthenticationResult(_issuer.Issue(*user, client->ClientId, true)));
            }
            if (flow == "REFRESH_TOKEN_AUTH" || flow == "REFRESH_TOKEN") {
                const std::string refreshToken = StringMember(parameters, "REFRESH_TOKEN");
                if (refreshToken.empty()) return Fail(response, Invalid("Missing required parameter REFRESH_TOKEN"));
                const auto verdict = _issuer.CheckRefreshToken(refreshToken, client->ClientId);
                if (verdict.Result == TokenVerdict::Outcome::Expired)
                    return Fail(response, NotAuthorized("Refresh Token has expired"));
                if (!verdict.Valid()) return Fail(response, NotAuthorized("Invalid Refresh Token"));
                // The new access token has the scopes of the grant the refresh token renews.
                return Answer(response, AuthenticationResult(
                                            _issuer.Issue(*verdict.User, client->ClientId, false, verdict.Scope)));
            }
            return Fail(response, Invalid("Initiate Auth method not supported."));
        }

        if (operation == "GetUser" || operation == "ChangePassword") {
            const auto verdict = _issuer.CheckAccessToken(StringMember(body, "AccessToken"));
            if (verdict.Result == TokenVerdict::Outcome::Expired)
                return Fail(response, NotAuthorized("Access Token has expired"));
            if (!verdict.Valid()) return Fail(response, NotAuthorized("Invalid Access Token"));
            // A token of the hosted page serves the user API only when its grant asked for it.
            if (!verdict.HasScope(UserAdminScope))
                return Fail(response, NotAuthorized("Access Token does not have required scopes"));
            const PoolUser& user = *verdict.User;
            if (operation == "GetUser") {
                nlohmann::json attributes = nlohmann::json::array({{{"Name", "sub"}, {"Value", user.Sub}}});
                for (const auto& [name, value] : user.Attributes)
                    attributes.push_back({{"Name", name}, {"Value", value}});
                return Answer(response, {{"Username", user.Username}, {"UserAttributes", attributes}});
            }
            const std::string previous = StringMember(body, "PreviousPassword");
            const std::string proposed = StringMember(body, "ProposedPassword");
            if (previous.empty() || !_directory.CheckPassword(user, previous))
                return Fail(response, NotAuthorized("Incorrect username or password."));
            if (proposed.size() < 8)
                return Fail(response, {400, "InvalidPasswordException",
                                       "Password does not conform to policy: Password not long enough"});
            _directory.SetPassword(user, proposed);
            return Answer(response, nlohmann::json::object());
        }

        if (operation == "ForgotPassword") {
            if (!_directory.FindClient(StringMember(body, "ClientId")))
                return Fail(response, {400, "ResourceNotFoundException", "User pool client does not exist."});
            const auto user = _directory.FindUser(StringMember(body, "Username"));
            if (!user)
                return Fail(response, {400, "UserNotFoundException", "Username/client id combination not found."});
            const auto email = user->Attributes.find("email");
            return Answer(response,
                          {{"CodeDeliveryDetails",
                            {{"AttributeName", "email"},
                             {"DeliveryMedium", "EMAIL"},
                             {"Destination", MaskedEmail(email == user->Attributes.end() ? "" : email->second)}}}});
        }

        Fail(response, {400, "UnknownOperationException", ""});
    });
}

}  // namespace Tools::Standin
