#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "game/auth/Federated/FederatedProviderAuthService.h"
#include "game/auth/Federated/FormUrlEncoding.h"
#include "game/auth/tests/Cognito/RewritingPool.h"
#include "game/auth/tests/Cognito/StandinBrowser.h"
#include "game/auth/tests/Cognito/StandinSignIn.h"

namespace Game::Auth {
namespace {

using Base::Results::APIResponse;
using Platform::Async::Task;

// The challenge is the SHA-256 digest of the verifier in base64url without padding: 32 bytes
// become 43 characters with no "=" at the end.
TEST(FederatedCodeChallenge, TheRfc7636AppendixBVerifierGivesItsPublishedChallenge) {
    EXPECT_EQ(FederatedProviderAuthService::CreateCodeChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(FormUrlEncodingTest, EncodesAndDecodesAsFormsDo) {
    EXPECT_EQ(FormUrlEncoding::Encode("openid email"), "openid+email");
    EXPECT_EQ(FormUrlEncoding::Encode("brightmantle://auth/signin/"), "brightmantle%3A%2F%2Fauth%2Fsignin%2F");
    // Of the marks, * - . and _ stay as they are, while ~ is escaped. The last letter is two UTF-8
    // bytes, and each gets its own escape in upper-case hex.
    EXPECT_EQ(FormUrlEncoding::Encode("a*b-c.d_e~\xc3\xbc"), "a*b-c.d_e%7E%C3%BC");
    // Broken escapes are kept as text instead of failing: "%zz" is not hex and "%4" is cut short.
    EXPECT_EQ(FormUrlEncoding::Decode("a+b%2Fc%zz%4"), "a b/c%zz%4");
    // The first of two equal names wins, a name without "=" gets an empty value, and the "&" at
    // the end adds no entry, which leaves code, state and flag.
    const auto query = FormUrlEncoding::ParseQuery("code=abc%3D&state=s+1&flag&code=second&");
    EXPECT_EQ(query.at("code"), "abc=");
    EXPECT_EQ(query.at("state"), "s 1");
    EXPECT_EQ(query.at("flag"), "");
    EXPECT_EQ(query.size(), 3u);
}

// The StandinSignIn base is built first, so the server runs and Config, Http and Clock exist
// before the constructor below registers them.
class FederatedProviderAuthServiceTest : public testing::Test, protected Testing::StandinSignIn {
protected:
    FederatedProviderAuthServiceTest() {
        Platform::Di::ContainerBuilder builder;
        builder.RegisterInstance(Config);
        builder.RegisterInstance(Http).As<Platform::Http::IHttpClient>();
        builder.RegisterInstance(Clock).As<ISessionClock>();
        builder.Register<FederatedProviderAuthService>(Platform::Di::Lifetime::Singleton)
            .As<IFederatedProviderAuthService>();
        _container = builder.Build();
        Service = _container->Resolve<IFederatedProviderAuthService>();
    }
    ~FederatedProviderAuthServiceTest() override {
        // The service goes before the container that made it, and both go before the base's engine
        // and server.
        Service.reset();
        _container.reset();
    }

    const FederatedProviderConfig& Apple() const { return Config->Authentication->FederatedProviders.front(); }

    // Each call draws a new verifier, so a test has to keep the request whose code it means to
    // exchange.
    FederatedAuthorizationRequest NewRequest() {
        return Service->CreateAuthorizationRequest(Config->Authentication->AuthUrl, FederatedProvider::Apple, Apple());
    }

    // The code the stand-in's page sends back for the request.
    std::string CodeFor(const FederatedAuthorizationRequest& request) {
        const auto location = Testing::StandinBrowser::Open(request.Url);
        EXPECT_TRUE(location);
        const auto query = FormUrlEncoding::ParseQuery(location->substr(location->find('?') + 1));
        // The state must come back unchanged, since it ties the answer to this request.
        EXPECT_EQ(query.at("state"), request.State);
        return query.at("code");
    }

    APIResponse<SessionTokens> Exchange(const std::string& code, const FederatedAuthorizationRequest& request) {
        // Kept in a variable because Await takes the task by reference while it pumps frames.
        Task<APIResponse<SessionTokens>> exchanging =
            Service->GetSessionTokensAsync(Config->Authentication->AuthUrl, code, Apple(), request, {});
        return Await(exchanging);
    }

    std::shared_ptr<IFederatedProviderAuthService> Service;

private:
    std::shared_ptr<Platform::Di::Container> _container;
};

TEST_F(FederatedProviderAuthServiceTest, TheAuthorizeAddressCarriesItsParametersInTheirOrder) {
    const FederatedAuthorizationRequest request = NewRequest();

    const std::string prefix = Standin.BaseUrl() + "/oauth2/authorize?";
    // Matches at position 0 only, a "starts with" check. It is an ASSERT because the substr below
    // relies on the prefix being there.
    ASSERT_EQ(request.Url.rfind(prefix, 0), 0u) << request.Url;
    EXPECT_EQ(request.Url.substr(prefix.size()),
              "redirect_uri=brightmantle%3A%2F%2Fauth%2Fsignin%2F&response_type=code&client_id=korvo-local-client"
              "&identity_provider=SignInWithApple&scope=openid+email+aws.cognito.signin.user.admin&state=" +
                  request.State +
                  "&code_challenge=" + FederatedProviderAuthService::CreateCodeChallenge(request.CodeVerifier) +
                  "&code_challenge_method=S256");
    EXPECT_EQ(request.Provider, FederatedProvider::Apple);
    // 128 is the longest verifier RFC 7636 allows.
    EXPECT_EQ(request.CodeVerifier.size(), 128u);
    EXPECT_EQ(request.State.size(), 32u);
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Letters and digits need no escaping, which is why the state and the challenge can stand
    // unencoded in the address expected above.
    EXPECT_EQ(request.CodeVerifier.find_first_not_of(alphabet), std::string::npos);
    EXPECT_EQ(request.State.find_first_not_of(alphabet), std::string::npos);
    EXPECT_NE(NewRequest().CodeVerifier, request.CodeVerifier);
}

TEST_F(FederatedProviderAuthServiceTest, APlainHttpDomainOffTheMachineIsRefused) {
    EXPECT_THROW(Service->CreateAuthorizationRequest("http://auth.example.org", FederatedProvider::Apple, Apple()),
                 std::invalid_argument);
}

TEST_F(FederatedProviderAuthServiceTest, TheCodeIsExchangedOnceForTheSessionTokens) {
    const FederatedAuthorizationRequest request = NewRequest();
    const std::string code = CodeFor(request);
    const auto before = Clock->UtcNow();

    const auto tokens = Exchange(code, request);

    ASSERT_TRUE(tokens.Success()) << tokens.Error().value_or("");
    EXPECT_FALSE(tokens.Data().IdToken.empty());
    EXPECT_FALSE(tokens.Data().RefreshToken.empty());
    EXPECT_EQ(tokens.Data().ExpiresIn, std::optional<int>(3600));
    // Not an exact match: the stepped clock moves on by a millisecond with every frame pumped
    // while the answer travels.
    EXPECT_GE(tokens.Data().IssuedTime, before);
    const UserSessionTokens session = tokens.Data().ToCognitoUserSession();
    EXPECT_EQ(session.ExpirationTime - session.IssuedTime, std::chrono::seconds(3600));
    EXPECT_EQ(session.AccessToken, tokens.Data().AccessToken);

    // A code is good for one exchange. The count of 2 below shows that the second attempt reached
    // the endpoint and was refused there, not held back by the service.
    const auto again = Exchange(code, request);
    EXPECT_FALSE(again.Success());
    EXPECT_EQ(again.Error(), "invalid_grant");
    EXPECT_EQ(Calls("token"), 2);
}

// "expires_in" is only recommended of a token endpoint: without it the session ends when
// its tokens say, never at once.
TEST_F(FederatedProviderAuthServiceTest, AnAnswerWithoutExpiresInEndsWhenItsTokensSay) {
    Testing::RewritingPool pool(Standin.BaseUrl(), Testing::RewritingPool::DropExpiresIn);
    const FederatedAuthorizationRequest request = NewRequest();
    Task<APIResponse<SessionTokens>> exchanging =
        Service->GetSessionTokensAsync(pool.BaseUrl(), CodeFor(request), Apple(), request, {});

    const auto tokens = Await(exchanging);

    ASSERT_TRUE(tokens.Success()) << tokens.Error().value_or("");
    EXPECT_EQ(tokens.Data().ExpiresIn, std::nullopt);
    const UserSessionTokens session = tokens.Data().ToCognitoUserSession();
    // With ExpiresIn gone, the hour comes from the tokens' own claims.
    EXPECT_EQ(session.ExpirationTime - session.IssuedTime, std::chrono::seconds(3600));
}

TEST_F(FederatedProviderAuthServiceTest, AVerifierOfAnotherRequestIsRefusedWithTheEndpointsCode) {
    const FederatedAuthorizationRequest request = NewRequest();
    const std::string code = CodeFor(request);

    // The code belongs to the first request, while this new one brings a different verifier that
    // does not fit the challenge the code was issued for.
    const auto tokens = Exchange(code, NewRequest());

    EXPECT_EQ(tokens.Error(), "invalid_grant");
    EXPECT_EQ(Calls("token"), 1);
}

TEST_F(FederatedProviderAuthServiceTest, ATransportFailureIsItsTextAndIsNotRepeated) {
    const FederatedAuthorizationRequest request = NewRequest();
    // Port 1 is expected to have no listener, so the connection fails before there is an HTTP
    // answer.
    Task<APIResponse<SessionTokens>> exchanging =
        Service->GetSessionTokensAsync("http://127.0.0.1:1", "code", Apple(), request, {});

    const auto tokens = Await(exchanging);

    EXPECT_FALSE(tokens.Success());
    // Leaving out the first letter lets both "Connect" and "connect" match.
    EXPECT_NE(tokens.Error().value_or("").find("onnect"), std::string::npos) << tokens.Error().value_or("");
    EXPECT_EQ(Http->Sent().size(), 1u);
}

}  // namespace
}  // namespace Game::Auth
