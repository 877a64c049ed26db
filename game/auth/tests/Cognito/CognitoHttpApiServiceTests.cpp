#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "game/auth/Cognito/CognitoEndpoint.h"
#include "game/auth/Cognito/CognitoHttpApiService.h"
#include "game/auth/api/Cognito/CognitoApiException.h"
#include "game/auth/tests/Cognito/RewritingPool.h"
#include "game/auth/tests/Cognito/StandinSignIn.h"

namespace Game::Auth {
namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Testing::Ada;
using Testing::AdaPassword;

// gtest makes a new fixture object for each test, so the container and its singleton service never
// serve two tests. StandinSignIn brings the shared Config, Http, Clock, Engine and Standin that
// the container is wired with.
class CognitoHttpApiServiceTest : public testing::Test, protected Testing::StandinSignIn {
protected:
    // Builds the container on the first call and resolves from the same one afterwards, so a test
    // that calls Api() several times talks to one service. Config, Http and Clock are registered
    // as the fixture's own instances: that is how a test can steer the service and read back what
    // it sent.
    std::shared_ptr<ICognitoApiService> Api() {
        if (!_container) {
            Platform::Di::ContainerBuilder builder;
            builder.RegisterInstance(Config);
            builder.RegisterInstance(Http).As<Platform::Http::IHttpClient>();
            builder.RegisterInstance(Clock).As<ISessionClock>();
            builder.Register<CognitoHttpApiService>(Platform::Di::Lifetime::Singleton).As<ICognitoApiService>();
            _container = builder.Build();
        }
        return _container->Resolve<ICognitoApiService>();
    }
    // Lets go of the container before the StandinSignIn base, whose objects it refers to, is torn
    // down.
    ~CognitoHttpApiServiceTest() override { _container.reset(); }

    // Gives a new user without a session on each call, so signing in User() a second time does not
    // touch a user object the test already holds.
    static std::shared_ptr<CognitoUser> User(const std::string& name = Ada) {
        return std::make_shared<CognitoUser>(name, Testing::StandinClientId, Testing::StandinUserPoolId);
    }

    // Runs the call to its end; the failure it raised, or null.
    std::exception_ptr Run(Task<void> task) {
        try {
            Await(task);
            return nullptr;
        } catch (...) {
            // Catches everything, cancellation included, and keeps the exception alive beyond the
            // handler so that Message and ErrorType can rethrow it later.
            return std::current_exception();
        }
    }

    // Signs Ada in and hands over the user with its tokens set. Uses EXPECT because gtest's ASSERT
    // macros work only in functions that return void, so after a failed sign-in the caller still
    // goes on.
    std::shared_ptr<CognitoUser> SignedIn() {
        auto user = User();
        EXPECT_EQ(Run(Api()->InitiateUserSrpAuthAsync(user, {AdaPassword}, {})), nullptr);
        // Drops the sign-in from the journal. A refresh also goes out as InitiateAuth, so without
        // this the tests below would count two calls where they expect one.
        Standin.Journal().Clear();
        return user;
    }

    // Needs a non-null error, since rethrowing a null exception_ptr is undefined. An exception
    // that is not a std::exception passes through to the caller.
    static std::string Message(const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    // Tells a CognitoApiException with an empty type, which gives "", from any other exception,
    // which gives the bracketed text. The unreachable-pool test relies on that difference. Needs a
    // non-null error.
    static std::string ErrorType(const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const CognitoApiException& e) {
            return e.ErrorType();
        } catch (...) {
            return "(not a user-pool error)";
        }
    }

private:
    // Null until the first Api() call.
    std::shared_ptr<Platform::Di::Container> _container;
};

TEST_F(CognitoHttpApiServiceTest, PasswordSignInSetsTheSessionFromTheAnswer) {
    auto user = User();
    const auto before = Clock->UtcNow();

    ASSERT_EQ(Run(Api()->InitiateUserSrpAuthAsync(user, {AdaPassword}, {})), nullptr);

    // Has to be an ASSERT: the next line dereferences the optional.
    ASSERT_TRUE(user->SessionTokens());
    const UserSessionTokens& session = *user->SessionTokens();
    EXPECT_FALSE(session.IdToken.empty());
    EXPECT_FALSE(session.AccessToken.empty());
    EXPECT_FALSE(session.RefreshToken.empty());
    // Issued when the answer came back (the frames pumped meanwhile moved the clock).
    EXPECT_GE(session.IssuedTime, before);
    EXPECT_LE(session.IssuedTime, Clock->UtcNow());
    EXPECT_EQ(session.ExpirationTime - session.IssuedTime, std::chrono::seconds(3600));
    // The journal shows what reached the pool, Http->Sent() what left the client. One entry here
    // means that a successful sign-in takes a single request.
    const auto journal = Journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0]["details"]["AuthFlow"], "USER_PASSWORD_AUTH");
    const auto& sent = Http->Sent().at(0).Request;
    EXPECT_EQ(sent.Url, Standin.BaseUrl() + "/");
    EXPECT_EQ(*Platform::Http::FindHeader(sent.Headers, "X-Amz-Target"),
              "AWSCognitoIdentityProviderService.InitiateAuth");
    EXPECT_EQ(*Platform::Http::FindHeader(sent.Headers, "Content-Type"), "application/x-amz-json-1.1");
}

// An answer that gives each token as the other is refused and keeps neither, so an access
// token is never shown where the ID token belongs, nor the reverse.
TEST_F(CognitoHttpApiServiceTest, AnAnswerWithItsTokensSwappedIsRefused) {
    Testing::RewritingPool pool(Standin.BaseUrl(), Testing::RewritingPool::SwapTokens);
    Config->Authentication->UserPoolEndpointTemplate = pool.BaseUrl() + "/";
    auto user = User();

    const auto error = Run(Api()->InitiateUserSrpAuthAsync(user, {AdaPassword}, {}));

    ASSERT_NE(error, nullptr);
    EXPECT_EQ(Message(error), "The token the user pool gave as its ID token is not an ID token.");
    EXPECT_FALSE(user->SessionTokens());
    // A malformed answer is final: the call is not repeated in the hope of a better one.
    EXPECT_EQ(Calls("InitiateAuth"), 1);
}

TEST_F(CognitoHttpApiServiceTest, AWrongPasswordIsSentOnceAndFailsWithThePoolsMessage) {
    auto user = User();

    const auto error = Run(Api()->InitiateUserSrpAuthAsync(user, {"not-the-password"}, {}));

    ASSERT_NE(error, nullptr);
    EXPECT_EQ(Message(error), "Incorrect username or password.");
    EXPECT_EQ(ErrorType(error), "NotAuthorizedException");
    // One call although the retry count would allow more: a refused credential does not count as
    // transient.
    EXPECT_EQ(Calls("InitiateAuth"), 1);
    EXPECT_FALSE(user->SessionTokens());
}

// Which failures go out again, and how often: QueryRetryTimes 3 allows four attempts.
struct RetryCase {
    // Becomes the end of the test's name, where gtest takes letters, digits and underscores only.
    const char* Name;
    int Status;
    const char* Type;
    int Failures;       // answers the stand-in fails before it serves
    int ExpectedCalls;  // InitiateAuth calls that reach it
    bool Succeeds;
};

class CognitoRetryTest : public CognitoHttpApiServiceTest, public testing::WithParamInterface<RetryCase> {};

// Each case plans a number of failures and counts the calls that follow. With Failures 1 and a
// transient type, the first call fails and the second is served, giving 2 calls. With Failures 4,
// all four permitted attempts fail and the last failure reaches the caller.
TEST_P(CognitoRetryTest, OnlyTransientFailuresAreRetried) {
    const RetryCase& c = GetParam();
    Fail("InitiateAuth", c.Status, c.Type, c.Failures);
    auto user = User();

    const auto error = Run(Api()->InitiateUserSrpAuthAsync(user, {AdaPassword}, {}));

    EXPECT_EQ(error == nullptr, c.Succeeds) << (error ? Message(error) : "");
    EXPECT_EQ(Calls("InitiateAuth"), c.ExpectedCalls);
    if (!c.Succeeds) {
        // The pool's own text has to survive the retries and not be replaced by a general one.
        EXPECT_EQ(Message(error), std::string(c.Type) + " from the test");
    }
}

// The status alone does not decide: TooManyRequestsException and NotAuthorizedException both come
// with 400, yet the first goes out again and the second does not. The 500 and 503 cases are both
// retried.
INSTANTIATE_TEST_SUITE_P(Failures, CognitoRetryTest,
                         testing::Values(RetryCase{"ServerErrorOnce", 500, "InternalErrorException", 1, 2, true},
                                         RetryCase{"ThrottledOnce", 400, "TooManyRequestsException", 1, 2, true},
                                         RetryCase{"ServerErrorEveryTime", 503, "InternalErrorException", 4, 4, false},
                                         RetryCase{"RefusedCredential", 400, "NotAuthorizedException", 1, 1, false},
                                         RetryCase{"RefusedParameter", 400, "InvalidParameterException", 1, 1, false},
                                         RetryCase{"UnknownUser", 400, "UserNotFoundException", 1, 1, false}),
                         [](const testing::TestParamInfo<RetryCase>& test) { return std::string(test.param.Name); });

TEST_F(CognitoHttpApiServiceTest, AThrottledCallWaitsThePauseBeforeItsRetry) {
    Config->Authentication->UserPoolRetryInitialDelay = 2;
    // Two refusals and then a served answer make three sends with two pauses between them, enough
    // to see the pause grow.
    Fail("InitiateAuth", 400, "TooManyRequestsException", 2);
    auto user = User();

    ASSERT_EQ(Run(Api()->InitiateUserSrpAuthAsync(user, {AdaPassword}, {})), nullptr);

    const auto& sent = Http->Sent();
    ASSERT_EQ(sent.size(), 3u);
    // From each refusal to the next attempt: 2 s, then 4 s (the pause grows by the
    // factor), each ending at the first frame past it.
    const double frame = 1.0 / 60.0 + 1e-9;
    // A pause may not end early, and may run over by at most one frame of 1/60 s, since waiting is
    // checked once a frame. The extra 1e-9 absorbs floating-point rounding.
    EXPECT_GE(sent[1].SentAt - sent[0].AnsweredAt, 2.0);
    EXPECT_LE(sent[1].SentAt - sent[0].AnsweredAt, 2.0 + frame);
    EXPECT_GE(sent[2].SentAt - sent[1].AnsweredAt, 4.0);
    EXPECT_LE(sent[2].SentAt - sent[1].AnsweredAt, 4.0 + frame);
}

TEST_F(CognitoHttpApiServiceTest, PasswordChangeAndResetGoOutOnceWhateverTheAnswer) {
    auto user = SignedIn();
    // 500 and 503 are answers that a sign-in would repeat, as the retry cases show. Planning four
    // failures means that a wrongly repeated call would meet a failure again and show up in the
    // count.
    Fail("ChangePassword", 500, "InternalErrorException", 4);
    Fail("ForgotPassword", 503, "InternalErrorException", 4);

    EXPECT_NE(Run(Api()->ChangePasswordAsync(user, AdaPassword, "Tower-Blocks-99", {})), nullptr);
    // A reset is asked for a user without a session, since someone who forgot the password has no
    // tokens to show.
    EXPECT_NE(Run(Api()->ForgotPasswordAsync(User(), {})), nullptr);

    EXPECT_EQ(Calls("ChangePassword"), 1);
    EXPECT_EQ(Calls("ForgotPassword"), 1);
}

TEST_F(CognitoHttpApiServiceTest, AChangedPasswordSignsInAndTheOldOneNoLonger) {
    auto user = SignedIn();

    ASSERT_EQ(Run(Api()->ChangePasswordAsync(user, AdaPassword, "Tower-Blocks-99", {})), nullptr);

    // Both sign-ins use fresh users, so the outcome depends on the password sent and not on tokens
    // left from the first session.
    EXPECT_NE(Run(Api()->InitiateUserSrpAuthAsync(User(), {AdaPassword}, {})), nullptr);
    EXPECT_EQ(Run(Api()->InitiateUserSrpAuthAsync(User(), {"Tower-Blocks-99"}, {})), nullptr);
}

TEST_F(CognitoHttpApiServiceTest, ARefreshReplacesTheTokensAndKeepsTheRefreshToken) {
    auto user = SignedIn();
    // A copy, not a reference: the refresh replaces the user's tokens, and a reference would
    // compare the new ones with themselves.
    const UserSessionTokens before = *user->SessionTokens();
    // Moves the clock 1000 s on, so the new issue time is clearly apart from the old one. The
    // comparison below is strict because the frames pumped during the refresh add a little more.
    Engine.Step(1000);

    ASSERT_EQ(Run(Api()->InitiateRefreshTokenAuthAsync(user, {})), nullptr);

    const UserSessionTokens& after = *user->SessionTokens();
    EXPECT_EQ(after.RefreshToken, before.RefreshToken);
    EXPECT_NE(after.AccessToken, before.AccessToken);
    EXPECT_GT(after.IssuedTime, before.IssuedTime + std::chrono::seconds(1000));
    EXPECT_EQ(after.ExpirationTime - after.IssuedTime, std::chrono::seconds(3600));
    EXPECT_EQ(Journal().at(0)["details"]["AuthFlow"], "REFRESH_TOKEN");
}

TEST_F(CognitoHttpApiServiceTest, ARefusedRefreshLeavesTheSessionAsItWas) {
    auto user = SignedIn();
    UserSessionTokens session = *user->SessionTokens();
    // Spoils just the refresh token. The access token stays as it was, and its survival is what
    // shows that a refused refresh does not clear or half replace the session.
    session.RefreshToken = "revoked";
    user->SetSessionTokens(session);

    const auto error = Run(Api()->InitiateRefreshTokenAuthAsync(user, {}));

    EXPECT_EQ(Message(error), "Invalid Refresh Token");
    EXPECT_EQ(user->SessionTokens()->AccessToken, session.AccessToken);
    // Counts the refresh alone, as SignedIn cleared the journal, and shows that the refusal was
    // not retried.
    EXPECT_EQ(Calls("InitiateAuth"), 1);
}

TEST_F(CognitoHttpApiServiceTest, GetUserHandsBackTheAttributesAsTheyCame) {
    auto user = SignedIn();
    // Run takes a Task<void>, so this call is awaited directly. A failure would leave the test as
    // an exception, which gtest reports.
    Task<GetUserResponse> reading = Api()->GetUserAsync(user, {});

    const GetUserResponse response = Await(reading);

    EXPECT_EQ(response.Username, Ada);
    ASSERT_TRUE(response.UserAttributes);
    // Checks that "sub" stands first; the e-mail below may stand at any place in the list.
    EXPECT_EQ(response.UserAttributes->front().Name, "sub");
    bool hasEmail = false;
    for (const auto& attribute : *response.UserAttributes)
        hasEmail |= attribute.Name == "email" && attribute.Value == Ada;
    EXPECT_TRUE(hasEmail);
}

TEST_F(CognitoHttpApiServiceTest, CancellingDuringTheRetryPauseSendsNothingMore) {
    // Two failures are planned, so a retry that slipped through would fail as well and be
    // journaled as a second call.
    Fail("InitiateAuth", 500, "InternalErrorException", 2);
    CancellationTokenSource cancellation;
    Task<void> signingIn = Api()->InitiateUserSrpAuthAsync(User(), {AdaPassword}, cancellation.Token());
    // Pumps until the pool has seen the first attempt; the 0.1 s after it lets the answer arrive,
    // so that the cancel falls into the pause and not into the request.
    ASSERT_TRUE(Engine.PumpUntil([&] { return Calls("InitiateAuth") == 1; }));
    Engine.Step(0.1);

    cancellation.Cancel();

    EXPECT_THROW(Await(signingIn), Platform::Async::OperationCanceledException);
    // Ten more seconds in which a retry still waiting would go out. The count staying at 1 shows
    // that the cancel ended the pause for good and did not merely fail the task.
    Engine.Steps(10, 1.0);
    EXPECT_EQ(Calls("InitiateAuth"), 1);
}

TEST_F(CognitoHttpApiServiceTest, AnUnreachablePoolIsATransportFailureRetriedUpToTheCount) {
    // Sends the calls to a loopback port where no pool answers, so the exchange fails before there
    // is any HTTP status.
    Config->Authentication->UserPoolEndpointTemplate = "http://127.0.0.1:1/";
    Config->Database->QueryRetryTimes = 2;

    const auto error = Run(Api()->InitiateUserSrpAuthAsync(User(), {AdaPassword}, {}));

    ASSERT_NE(error, nullptr);
    EXPECT_FALSE(Message(error).empty());
    // Empty, not the bracketed text: a transport failure is still a CognitoApiException, but
    // without a type from the pool.
    EXPECT_EQ(ErrorType(error), "");
    EXPECT_EQ(Http->Sent().size(), 3u);
}

TEST_F(CognitoHttpApiServiceTest, ARetryCountThatWrapsSendsNothing) {
    // The attempts are the retry count plus one. In 32 unsigned bits 4294967295 + 1 wraps to 0, so
    // no attempt is made and the closing failure is all the caller gets.
    Config->Database->QueryRetryTimes = std::numeric_limits<std::uint32_t>::max();

    const auto error = Run(Api()->InitiateUserSrpAuthAsync(User(), {AdaPassword}, {}));

    EXPECT_EQ(Message(error), "Cognito failed after all retries");
    EXPECT_TRUE(Http->Sent().empty());
}

// How a failed exchange becomes the failure text and the error type.
TEST(CognitoErrorMapping, TheTextComesFromTheBodyTheTransportOrTheStatus) {
    struct Case {
        long Status;
        std::string Body;
        std::string TransportError;
        Platform::Http::HttpHeaders Headers;
        std::string Message;
        std::string Type;
    };
    // From first to last: type and message from the JSON body; a type cut down to what follows
    // "#", with "Message" in capitals; a transport error that wins over a body that is not JSON; a
    // type from the header, cut at the colon and used as the text too; and the bare status when
    // nothing else is there.
    const Case cases[] = {
        {400,
         R"({"__type":"NotAuthorizedException","message":"Incorrect username or password."})",
         "",
         {},
         "Incorrect username or password.",
         "NotAuthorizedException"},
        {400,
         R"({"__type":"com.amazon.cognito#TooManyRequestsException","Message":"Rate exceeded"})",
         "",
         {},
         "Rate exceeded",
         "TooManyRequestsException"},
        {0, "<html>gateway</html>", "Connection refused", {}, "Connection refused", ""},
        {400,
         "",
         "",
         {{"x-amzn-ErrorType", "TooManyRequestsException:http://internal.amazon.com/"}},
         "TooManyRequestsException",
         "TooManyRequestsException"},
        {502, "", "", {}, "The user pool answered with HTTP 502", ""},
    };
    for (const Case& c : cases) {
        Platform::Http::HttpResponse response;
        response.StatusCode = c.Status;
        response.Body = c.Body;
        response.Error = c.TransportError;
        response.Headers = c.Headers;

        // A static function, so the mapping is tested without a container or a pool.
        const auto failure = CognitoHttpApiService::WebRequestExceptionToResponseError(response);

        EXPECT_EQ(failure.Error(), c.Message) << c.Body;
        try {
            std::rethrow_exception(failure.Exception());
        } catch (const CognitoApiException& error) {
            EXPECT_EQ(error.ErrorType(), c.Type) << c.Body;
            EXPECT_EQ(error.StatusCode(), c.Status);
        }
    }
}

TEST(CognitoEndpointTest, OnlyKnownRegionsAndSecureAddressesAreTaken) {
    AuthenticationConfig config;
    // The default configuration leads to us-east-1. Region and pool id are separate settings: the
    // URL follows the region, and the issuer is that URL with the pool id added.
    EXPECT_EQ(CognitoEndpoint::UserPoolUrl(config), "https://cognito-idp.us-east-1.amazonaws.com/");
    config.RegionName = "eu-west-2";
    EXPECT_EQ(CognitoEndpoint::UserPoolUrl(config), "https://cognito-idp.eu-west-2.amazonaws.com/");
    config.UserPoolId = "eu-west-2_Pool";
    EXPECT_EQ(CognitoEndpoint::Issuer(config), "https://cognito-idp.eu-west-2.amazonaws.com/eu-west-2_Pool");

    config.RegionName = "mars-north-1";
    // Written out instead of EXPECT_THROW because the message is checked as well.
    try {
        CognitoEndpoint::UserPoolUrl(config);
        ADD_FAILURE() << "an unknown region was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid region name: mars-north-1");
    }

    // Plain http passes for this machine alone, by name or by IPv4 or IPv6 loopback address, and
    // the scheme may be in capitals.
    for (const char* accepted : {"https://auth.example.org", "http://127.0.0.1:8123/", "http://localhost:9/x",
                                 "http://[::1]:80/", "HTTPS://Example.org/"}) {
        EXPECT_NO_THROW(CognitoEndpoint::RequireSecureUrl(accepted, "test")) << accepted;
    }
    for (const char* refused : {"http://example.org/", "http://127.0.0.1@example.org/", "https://user:pw@example.org/",
                                "ftp://127.0.0.1/", "127.0.0.1:80", "https://", "http://localhost.example.org/",
                                "https://example.org/a b", "http://127.0.0.2/"}) {
        EXPECT_THROW(CognitoEndpoint::RequireSecureUrl(refused, "test"), std::invalid_argument) << refused;
    }
}

}  // namespace
}  // namespace Game::Auth
