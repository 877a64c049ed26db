#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tools/standin/src/OAuthService.h"
#include "tools/standin/src/RequestJournal.h"
#include "tools/standin/src/StandinServer.h"

namespace Tools::Standin {
namespace {

constexpr const char* ClientId = "korvo-local-client";
constexpr const char* Ada = "ada.student@example.org";
constexpr const char* AdaPassword = "Tower-Blocks-42";
// The authorize endpoint sends its code to this address, and the token exchange has to name the
// same address again.
constexpr const char* RedirectUri = "brightmantle://auth/signin/";

// Turns the URL alphabet back into plain Base64 and restores the padding that tokens leave out,
// since EVP_DecodeBlock works on whole groups of four. Expects well-formed input.
std::vector<unsigned char> FromBase64Url(std::string text) {
    for (char& c : text) c = c == '-' ? '+' : c == '_' ? '/' : c;
    while (text.size() % 4) text += '=';
    std::vector<unsigned char> out(text.size());
    const int size =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    std::size_t length = static_cast<std::size_t>(size);
    // EVP_DecodeBlock counts padding as zero bytes, so one byte is taken off for each '='. "YWI"
    // is padded to "YWI=", decodes to a size of 3, and ends up as the two bytes "ab".
    for (auto it = text.rbegin(); it != text.rend() && *it == '='; ++it) --length;
    out.resize(length);
    return out;
}

// Checks an RS256 token the way a relying party does: with the key of the published set.
bool VerifiesWithKeySet(const std::string& token, const nlohmann::json& keySet) {
    // The first key of the set is used as it is; the token's header is not consulted to choose
    // one.
    const auto& key = keySet.at("keys").at(0);
    const auto n = FromBase64Url(key.at("n").get<std::string>());
    const auto e = FromBase64Url(key.at("e").get<std::string>());
    // The builder keeps pointers to these numbers, so they have to live until
    // OSSL_PARAM_BLD_to_param has copied them into params.
    std::unique_ptr<BIGNUM, decltype(&BN_free)> bn(BN_bin2bn(n.data(), static_cast<int>(n.size()), nullptr), BN_free);
    std::unique_ptr<BIGNUM, decltype(&BN_free)> be(BN_bin2bn(e.data(), static_cast<int>(e.size()), nullptr), BN_free);
    std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, bn.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, be.get());
    std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)> params(OSSL_PARAM_BLD_to_param(builder.get()),
                                                                   OSSL_PARAM_free);
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* raw = nullptr;
    EVP_PKEY_fromdata_init(context.get());
    // On success raw is a new key that the caller owns, and publicKey takes it over below. On
    // failure there is nothing to free.
    if (EVP_PKEY_fromdata(context.get(), &raw, EVP_PKEY_PUBLIC_KEY, params.get()) != 1) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> publicKey(raw, EVP_PKEY_free);

    const auto lastDot = token.rfind('.');
    // The signature covers the text before the last dot as it was sent, still encoded, so header
    // and claims are not decoded here.
    const std::string signedPart = token.substr(0, lastDot);
    const auto signature = FromBase64Url(token.substr(lastDot + 1));
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> digest(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestVerifyInit(digest.get(), nullptr, EVP_sha256(), nullptr, publicKey.get());
    // The call returns 1 for a match and 0 or a negative number otherwise, so comparing with 1
    // turns errors into false as well.
    return EVP_DigestVerify(digest.get(), signature.data(), signature.size(),
                            reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size()) == 1;
}

// Reads the middle part of a token without checking its signature. In "aa.bbbb.cc" the dots are at
// 2 and 7, so the part starts at 3 and has 7 - 2 - 1 = 4 characters.
nlohmann::json Claims(const std::string& token) {
    const auto first = token.find('.');
    const auto second = token.find('.', first + 1);
    const auto bytes = FromBase64Url(token.substr(first + 1, second - first - 1));
    return nlohmann::json::parse(std::string(bytes.begin(), bytes.end()));
}

class StandinSignIn : public ::testing::Test {
protected:
    // The server is started first because the client needs the port it listens on.
    void SetUp() override {
        _server = std::make_unique<StandinServer>(StandinOptions{KORVO_STANDIN_FIXTURES, 0});
        _server->Start();
        _client = std::make_unique<httplib::Client>("127.0.0.1", _server->Port());
    }

    // User pool operations share the path "/"; the X-Amz-Target header is what selects one.
    httplib::Result UserPool(const std::string& operation, const nlohmann::json& body) {
        return _client->Post("/", {{"X-Amz-Target", "AWSCognitoIdentityProviderService." + operation}}, body.dump(),
                             "application/x-amz-json-1.1");
    }
    // The answer is returned unchecked for status, so the same helper serves accepted and refused
    // sign-ins.
    httplib::Result PasswordSignIn(const std::string& user, const std::string& password) {
        return UserPool("InitiateAuth", {{"AuthFlow", "USER_PASSWORD_AUTH"},
                                         {"ClientId", ClientId},
                                         {"AuthParameters", {{"USERNAME", user}, {"PASSWORD", password}}}});
    }
    // Dereferences the result, so it is for requests that got an answer, and it throws if the
    // answer is not JSON.
    static nlohmann::json Body(const httplib::Result& result) { return nlohmann::json::parse(result->body); }

    std::unique_ptr<StandinServer> _server;
    std::unique_ptr<httplib::Client> _client;
};

TEST_F(StandinSignIn, PasswordSignInIssuesTokensSignedByThePublishedKey) {
    const auto result = PasswordSignIn(Ada, AdaPassword);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200) << result->body;
    const auto tokens = Body(result).at("AuthenticationResult");
    EXPECT_EQ(tokens.at("ExpiresIn"), 3600);
    EXPECT_FALSE(tokens.at("RefreshToken").get<std::string>().empty());

    // The key comes over HTTP and not from the server object, so this also covers what the server
    // publishes.
    const auto keySet = nlohmann::json::parse(_client->Get("/.well-known/jwks.json")->body);
    const std::string idToken = tokens.at("IdToken");
    EXPECT_TRUE(VerifiesWithKeySet(idToken, keySet));
    const auto claims = Claims(idToken);
    EXPECT_EQ(claims.at("iss"), _server->Issuer());
    EXPECT_EQ(claims.at("aud"), ClientId);
    EXPECT_EQ(claims.at("token_use"), "id");
    EXPECT_EQ(claims.at("email"), Ada);
    EXPECT_GT(claims.at("exp").get<long>(), claims.at("iat").get<long>());

    std::string tampered = idToken;
    // Puts in a letter of the Base64 alphabet that differs from the one there, so the token still
    // decodes and fails on its signature instead of on its form.
    tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(VerifiesWithKeySet(tampered, keySet));
}

TEST_F(StandinSignIn, RejectionsCarryTheServiceErrorTypes) {
    struct Case {
        const char* Name;
        nlohmann::json Body;
        const char* Type;
    };
    // Each case departs from a valid request in one respect, so the error type can be traced to
    // it. The unknown client, for example, comes with the right user and password. Ada's password
    // is wrong just once here, short of the five times that lock her out.
    const std::vector<Case> cases = {
        {"wrong password",
         {{"AuthFlow", "USER_PASSWORD_AUTH"},
          {"ClientId", ClientId},
          {"AuthParameters", {{"USERNAME", Ada}, {"PASSWORD", "nope"}}}},
         "NotAuthorizedException"},
        {"unknown user",
         {{"AuthFlow", "USER_PASSWORD_AUTH"},
          {"ClientId", ClientId},
          {"AuthParameters", {{"USERNAME", "nobody@example.org"}, {"PASSWORD", "x"}}}},
         "UserNotFoundException"},
        {"unknown client",
         {{"AuthFlow", "USER_PASSWORD_AUTH"},
          {"ClientId", "other"},
          {"AuthParameters", {{"USERNAME", Ada}, {"PASSWORD", AdaPassword}}}},
         "ResourceNotFoundException"},
        {"missing password",
         {{"AuthFlow", "USER_PASSWORD_AUTH"}, {"ClientId", ClientId}, {"AuthParameters", {{"USERNAME", Ada}}}},
         "InvalidParameterException"},
        {"bad refresh token",
         {{"AuthFlow", "REFRESH_TOKEN_AUTH"},
          {"ClientId", ClientId},
          {"AuthParameters", {{"REFRESH_TOKEN", "forged"}}}},
         "NotAuthorizedException"},
    };
    for (const auto& c : cases) {
        const auto result = UserPool("InitiateAuth", c.Body);
        ASSERT_TRUE(result) << c.Name;
        EXPECT_EQ(result->status, 400) << c.Name;
        EXPECT_EQ(Body(result).at("__type"), c.Type) << c.Name;
        // The error type is given twice, in the body and in a header, and the two have to agree.
        EXPECT_EQ(result->get_header_value("x-amzn-ErrorType"), c.Type) << c.Name;
    }
    EXPECT_EQ(Body(UserPool("GetUser", {{"AccessToken", "forged"}})).at("__type"), "NotAuthorizedException");
    // An operation the server does not know gets an error type of its own, not the answer to a bad
    // token.
    EXPECT_EQ(Body(UserPool("Unheard", nlohmann::json::object())).at("__type"), "UnknownOperationException");
}

// The user API takes access tokens only: an ID token of the same sign-in, signed by the
// same key, is refused.
TEST_F(StandinSignIn, AnIdTokenIsNoAccessToken) {
    const auto tokens = Body(PasswordSignIn(Ada, AdaPassword)).at("AuthenticationResult");
    for (const char* operation : {"GetUser", "ChangePassword"}) {
        SCOPED_TRACE(operation);
        // One body serves both operations. The previous password is right, so a refused
        // ChangePassword is down to the token.
        const auto refused = UserPool(operation, {{"AccessToken", tokens.at("IdToken")},
                                                  {"PreviousPassword", AdaPassword},
                                                  {"ProposedPassword", AdaPassword}});
        EXPECT_EQ(refused->status, 400);
        EXPECT_EQ(Body(refused).at("__type"), "NotAuthorizedException");
        // The message is compared as well, because a wrong password gives the same error type.
        EXPECT_EQ(Body(refused).at("message"), "Invalid Access Token");
    }
    EXPECT_EQ(UserPool("GetUser", {{"AccessToken", tokens.at("AccessToken")}})->status, 200);
}

TEST_F(StandinSignIn, RepeatedWrongPasswordsLockTheUserOut) {
    // All five wrong attempts still get the ordinary message; the lockout shows from the sixth
    // attempt on, and then even the right password is refused.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Body(PasswordSignIn(Ada, "wrong")).at("message"), "Incorrect username or password.");
    EXPECT_EQ(Body(PasswordSignIn(Ada, AdaPassword)).at("message"), "Password attempts exceeded");
}

TEST_F(StandinSignIn, RefreshKeepsTheRefreshTokenAndGetUserReadsAttributes) {
    const auto tokens = Body(PasswordSignIn(Ada, AdaPassword)).at("AuthenticationResult");
    const auto refreshed =
        UserPool("InitiateAuth", {{"AuthFlow", "REFRESH_TOKEN_AUTH"},
                                  {"ClientId", ClientId},
                                  {"AuthParameters", {{"REFRESH_TOKEN", tokens.at("RefreshToken")}}}});
    ASSERT_EQ(refreshed->status, 200) << refreshed->body;
    // A refresh hands out no new refresh token, so a client has to keep the one from its sign-in.
    EXPECT_FALSE(Body(refreshed).at("AuthenticationResult").contains("RefreshToken"));

    const auto user = Body(UserPool("GetUser", {{"AccessToken", tokens.at("AccessToken")}}));
    EXPECT_EQ(user.at("Username"), Ada);
    // Stays false when the attribute is absent as well as when its value is wrong, so the check
    // after the loop covers both.
    bool sawStudentId = false;
    for (const auto& attribute : user.at("UserAttributes"))
        if (attribute.at("Name") == "custom:studentID") sawStudentId = attribute.at("Value") == "student-ada";
    EXPECT_TRUE(sawStudentId);
}

TEST_F(StandinSignIn, ChangedPasswordSignsInAndTheOldOneIsRefused) {
    const auto tokens = Body(PasswordSignIn(Ada, AdaPassword)).at("AuthenticationResult");
    const auto changed = UserPool("ChangePassword", {{"AccessToken", tokens.at("AccessToken")},
                                                     {"PreviousPassword", AdaPassword},
                                                     {"ProposedPassword", "Another-Tower-7"}});
    ASSERT_EQ(changed->status, 200) << changed->body;
    // The new password is tried before the old one, so the refusal that follows cannot come from a
    // user who is shut out altogether.
    EXPECT_EQ(PasswordSignIn(Ada, "Another-Tower-7")->status, 200);
    EXPECT_EQ(PasswordSignIn(Ada, AdaPassword)->status, 400);
    // The old password is refused here too, as the previous password of another change.
    EXPECT_EQ(UserPool("ChangePassword", {{"AccessToken", tokens.at("AccessToken")},
                                          {"PreviousPassword", AdaPassword},
                                          {"ProposedPassword", "Yet-Another-8"}})
                  ->status,
              400);
}

TEST_F(StandinSignIn, InjectedFaultsAnswerInsteadOfTheOperationAndAreJournaled) {
    _client->Post("/_standin/faults",
                  nlohmann::json{{"operation", "InitiateAuth"},
                                 {"status", 400},
                                 {"type", "TooManyRequestsException"},
                                 {"message", "Rate exceeded"}}
                      .dump(),
                  "application/json");
    // The fault is used up by one request: this sign-in gets it, and the same sign-in on the next
    // line succeeds.
    EXPECT_EQ(Body(PasswordSignIn(Ada, AdaPassword)).at("__type"), "TooManyRequestsException");
    EXPECT_EQ(PasswordSignIn(Ada, AdaPassword)->status, 200);
    const auto journal = nlohmann::json::parse(_client->Get("/_standin/journal")->body);
    // The two sign-ins are the two entries. The answer made by the fault is journaled too, while
    // the calls to the control routes are not.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].at("operation"), "InitiateAuth");
    EXPECT_EQ(journal[0].at("details").at("AuthFlow"), "USER_PASSWORD_AUTH");
    EXPECT_EQ(journal.dump().find(AdaPassword), std::string::npos);  // no secret is kept
}

// The federated tests build their challenges with this same function, so a mistake shared by both
// sides would go unseen there; a fixed pair from the RFC catches it. The 32-byte digest gives 43
// characters, with no padding.
TEST(S256Challenge, MatchesTheRfc7636Example) {
    EXPECT_EQ(S256Challenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

class StandinFederated : public StandinSignIn {
protected:
    // Authorize sends just the S256 challenge of this text, and Exchange sends the text itself,
    // which lets the server tie the two requests together. Its 62 characters are within the 43 to
    // 128 that RFC 7636 allows.
    static constexpr const char* Verifier = "a-verifier-of-enough-length-for-the-test-0123456789abcdefghijk";

    // Asks for a code as a browser would. The client does not follow redirects by default, so a
    // test sees the 302 and can read its Location. State and challenge are the same for each call.
    httplib::Result Authorize(const std::string& redirect, const std::string& provider = "Google",
                              const std::string& scope = "openid email", const std::string& client = ClientId) {
        const httplib::Params query{{"redirect_uri", redirect},
                                    {"response_type", "code"},
                                    {"client_id", client},
                                    {"identity_provider", provider},
                                    {"scope", scope},
                                    {"state", "state-123"},
                                    {"code_challenge", S256Challenge(Verifier)},
                                    {"code_challenge_method", "S256"}};
        return _client->Get("/oauth2/authorize?" + httplib::detail::params_to_query_str(query));
    }
    // Cuts the code out of the redirect. In "x?code=abc&state=s" the value starts at 2 + 5 = 7 and
    // the '&' is at 10, which gives "abc"; a code at the very end is taken up to the end. Use it
    // on a redirect that carries a code.
    std::string CodeFrom(const httplib::Result& result) {
        const std::string location = result->get_header_value("Location");
        const auto start = location.find("code=") + 5;
        return location.substr(start, location.find('&', start) - start);
    }
    // The defaults repeat the redirect and client that Authorize sends by default. A test that
    // passes others there has to pass the same ones here.
    httplib::Result Exchange(const std::string& code, const std::string& verifier,
                             const std::string& redirect = RedirectUri, const std::string& client = ClientId) {
        const httplib::Params form{{"grant_type", "authorization_code"},
                                   {"code", code},
                                   {"redirect_uri", redirect},
                                   {"client_id", client},
                                   {"code_verifier", verifier}};
        return _client->Post("/oauth2/token", form);
    }
};

TEST_F(StandinFederated, AuthorizeRedirectsWithACodeThatIsExchangedOnce) {
    const auto authorized = Authorize(RedirectUri);
    ASSERT_EQ(authorized->status, 302);
    const std::string location = authorized->get_header_value("Location");
    // rfind with position 0 can match just at the start, so this is a prefix test.
    EXPECT_EQ(location.rfind(std::string(RedirectUri) + "?", 0), 0u) << location;
    EXPECT_NE(location.find("state=state-123"), std::string::npos);
    const std::string code = CodeFrom(authorized);

    const auto exchanged = Exchange(code, Verifier);
    ASSERT_EQ(exchanged->status, 200) << exchanged->body;
    // The Google provider signs this user in without a page to fill in, so the redirect comes
    // straight back from the first request.
    EXPECT_EQ(Claims(Body(exchanged).at("id_token")).at("email"), "cleo.student@example.org");
    // Everything about the second exchange is right except that the code has been spent.
    EXPECT_EQ(Body(Exchange(code, Verifier)).at("error"), "invalid_grant");
}

TEST_F(StandinFederated, ExchangeChecksVerifierAndRedirect) {
    // Each attempt gets a fresh code, so the refusal comes from the verifier or the redirect and
    // not from a code already used.
    EXPECT_EQ(Body(Exchange(CodeFrom(Authorize(RedirectUri)), "another-verifier")).at("error"), "invalid_grant");
    EXPECT_EQ(Body(Exchange(CodeFrom(Authorize(RedirectUri)), Verifier, "brightmantle://auth/other/")).at("error"),
              "invalid_grant");
    // An unknown redirect address is answered with 400 directly. An unknown provider is reported
    // through the redirect, since that address is one the server accepts.
    EXPECT_EQ(Authorize("https://attacker.example/").value().status, 400);
    const auto unknownProvider = Authorize(RedirectUri, "Nowhere");
    EXPECT_NE(unknownProvider->get_header_value("Location").find("error=invalid_request"), std::string::npos);
}

// The grant is the scopes asked for, no more: the user API's scope only when asked for,
// kept by a refresh at either endpoint, and the user API refuses a token without it.
TEST_F(StandinFederated, TheGrantIsTheScopesAskedForAndTheUserApiNeedsItsOwn) {
    struct Case {
        const char* Scope;
        const char* Granted;
        bool ReadsTheUser;
    };
    const Case cases[] = {
        {"openid email", "openid email", false},
        {"openid email profile aws.cognito.signin.user.admin", "openid email profile aws.cognito.signin.user.admin",
         true},
        {"", "openid email phone profile aws.cognito.signin.user.admin", true},  // none asked: all the client's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Scope);
        const auto tokens = Body(Exchange(CodeFrom(Authorize(RedirectUri, "Google", c.Scope)), Verifier));
        EXPECT_EQ(Claims(tokens.at("access_token")).at("scope"), c.Granted);
        // The same refresh token is used here and again at the token endpoint below, so the first
        // refresh must not use it up.
        const auto refreshed =
            Body(UserPool("InitiateAuth", {{"AuthFlow", "REFRESH_TOKEN_AUTH"},
                                           {"ClientId", ClientId},
                                           {"AuthParameters", {{"REFRESH_TOKEN", tokens.at("refresh_token")}}}}));
        const auto renewed =
            Body(_client->Post("/oauth2/token", httplib::Params{{"grant_type", "refresh_token"},
                                                                {"client_id", ClientId},
                                                                {"refresh_token", tokens.at("refresh_token")}}));
        for (const std::string& access : {tokens.at("access_token").get<std::string>(),
                                          refreshed.at("AuthenticationResult").at("AccessToken").get<std::string>(),
                                          renewed.at("access_token").get<std::string>()}) {
            EXPECT_EQ(Claims(access).at("scope"), c.Granted);
            const auto user = UserPool("GetUser", {{"AccessToken", access}});
            if (c.ReadsTheUser) {
                EXPECT_EQ(user->status, 200) << user->body;
            } else {
                EXPECT_EQ(Body(user).at("__type"), "NotAuthorizedException");
                // This message differs from the "Invalid Access Token" given for an ID token: the
                // token itself is accepted as an access token and the missing scope is what
                // refuses it.
                EXPECT_EQ(Body(user).at("message"), "Access Token does not have required scopes");
            }
        }
    }
    // A password sign-in's token serves the user API as before.
    const auto password = Body(PasswordSignIn(Ada, AdaPassword)).at("AuthenticationResult");
    // The password path grants this one scope, in contrast to the list a federated request gets
    // when it asks for none.
    EXPECT_EQ(Claims(password.at("AccessToken")).at("scope"), "aws.cognito.signin.user.admin");
    EXPECT_EQ(Body(UserPool("GetUser", {{"AccessToken", password.at("AccessToken")}})).at("Username"), Ada);
}

TEST_F(StandinFederated, AScopeTheClientMayNotHaveIsRefused) {
    const auto refused = Authorize(RedirectUri, "Google", "openid phone", "lumenspire-google-client");
    ASSERT_EQ(refused->status, 302);
    const std::string location = refused->get_header_value("Location");
    // Asking for more than the client may have fails the whole request instead of granting a
    // smaller set. The error travels in the redirect, and no code goes with it.
    EXPECT_NE(location.find("error=invalid_scope"), std::string::npos) << location;
    EXPECT_EQ(location.find("code="), std::string::npos) << location;
}

// The client ids the shipped configuration names sign in as they are: the password
// client by password, each federated provider's client through its page.
TEST_F(StandinFederated, TheShippedClientsSignIn) {
    // The path climbs three levels from the fixtures directory, so moving either the fixtures or
    // the configuration breaks it. The assertion below then reports the missing file before
    // anything is parsed.
    std::ifstream shipped(std::filesystem::path(KORVO_STANDIN_FIXTURES) / "../../../content/config/CloudConfig.json");
    ASSERT_TRUE(shipped);
    const auto authentication = nlohmann::json::parse(shipped).at("Authentication");

    const auto password =
        UserPool("InitiateAuth", {{"AuthFlow", "USER_PASSWORD_AUTH"},
                                  {"ClientId", authentication.at("ClientId")},
                                  {"AuthParameters", {{"USERNAME", Ada}, {"PASSWORD", AdaPassword}}}});
    EXPECT_EQ(password->status, 200) << password->body;

    // Without this count an empty list would pass, as the loop would have nothing to check. Adding
    // a provider to the configuration means changing the number.
    ASSERT_EQ(authentication.at("FederatedProviders").size(), 2u);
    for (const auto& provider : authentication.at("FederatedProviders")) {
        const std::string client = provider.at("ClientId");
        SCOPED_TRACE(client);
        std::string scope;
        // Joins the names with single spaces and none in front: "openid" and "email" become
        // "openid email".
        for (const auto& name : provider.at("Scopes")) scope += (scope.empty() ? "" : " ") + name.get<std::string>();
        const auto authorized = Authorize(provider.at("RedirectUri"), provider.at("ProviderName"), scope, client);
        ASSERT_EQ(authorized->status, 302) << authorized->body;
        // Redirect and client come from the configuration in both halves of the flow, because the
        // exchange has to match the request that got the code.
        const auto exchanged = Exchange(CodeFrom(authorized), Verifier, provider.at("RedirectUri"), client);
        ASSERT_EQ(exchanged->status, 200) << exchanged->body;
        // The audience is the provider's own client id, not the one the password sign-in uses.
        EXPECT_EQ(Claims(Body(exchanged).at("id_token")).at("aud"), client);
        // The game reads the user with the page's token.
        EXPECT_EQ(UserPool("GetUser", {{"AccessToken", Body(exchanged).at("access_token")}})->status, 200);
    }
}

}  // namespace
}  // namespace Tools::Standin
