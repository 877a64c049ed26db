#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/auth/Federated/FormUrlEncoding.h"
#include "game/auth/tests/Cognito/CognitoSession.h"
#include "game/auth/tests/Cognito/RewritingPool.h"
#include "game/auth/tests/Cognito/StandinBrowser.h"

namespace Game::Auth {
namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Testing::StandinBrowser;

constexpr const char* AppleUser = "dev.student@example.org";

class FederatedSignInTest : public testing::Test, protected Testing::CognitoSession {
protected:
    FederatedSignInTest() {
        // In seconds of engine time. The time-limit test steps to 19 s and then to 21 s around
        // this value, so both must change together.
        Config->Authentication->FederatedSignInTimeout = 20;
        Build();
    }

    // Starts the sign-in; the page it asked to open is Urls->Opened.back().
    Task<FederatedSignInResult> Start(Platform::Async::CancellationToken token = {}) {
        Task<FederatedSignInResult> signingIn = Cognito->FederatedSignInAsync(FederatedProvider::Apple, token);
        // The page is opened before the call returns, without an engine step. A test that starts
        // twice has to clear Opened first, or this count is 2.
        EXPECT_EQ(Urls->Opened.size(), 1u);
        return signingIn;
    }
    // Needs a page already opened, since back() on an empty list is undefined.
    std::string State() const {
        const std::string& url = Urls->Opened.back();
        return FormUrlEncoding::ParseQuery(url.substr(url.find('?') + 1)).at("state");
    }
    // The browser's part: the page answers with its redirect, which comes back as a deep link.
    void FollowThePage() {
        // A failed ASSERT returns from this helper only, and the test goes on. Publishing the link
        // does not finish the sign-in either: the caller still has to await it or step the engine.
        const auto location = StandinBrowser::Open(Urls->Opened.back());
        ASSERT_TRUE(location);
        PublishDeepLink(*location);
    }

    // An empty error means a failure without a text for the player, as after a cancellation or a
    // link with the wrong state.
    void ExpectNotSignedIn(const FederatedSignInResult& result, const std::optional<std::string>& error) {
        EXPECT_FALSE(result.Success);
        EXPECT_EQ(result.Error, error);
        EXPECT_FALSE(Cognito->IsSignedIn());
    }
};

TEST_F(FederatedSignInTest, AWholeSignInThroughTheHostedPageAndTheLinkBack) {
    Task<FederatedSignInResult> signingIn = Start();
    EXPECT_FALSE(signingIn.IsCompleted());

    FollowThePage();
    const FederatedSignInResult result = Await(signingIn);

    // Stops here on failure, because the checks below dereference the current user.
    ASSERT_TRUE(result.Success) << result.Error.value_or("");
    EXPECT_EQ(Overall(), GameAuthState::SignedIn);
    // The whole list is compared, so the order counts: the service's own event precedes the
    // overall state it leads to, and no further event may slip in.
    EXPECT_EQ(Events,
              (std::vector<std::string>{"Cognito signing in", "=> SigningIn", "Cognito signed in", "=> SignedIn"}));
    EXPECT_EQ(Cognito->CurrentUser()->Provider(), FederatedProvider::Apple);
    std::optional<std::string> studentId;
    EXPECT_TRUE(Cognito->CurrentUser()->TryGetStudentId(studentId));
    EXPECT_EQ(studentId, "student-dev");
    EXPECT_EQ(Store->SignInHistory(), SignInHistoryMode::LoggedIn);
    EXPECT_EQ(Store->Email(), AppleUser);
    // The e-mail is kept but no password, so what is left for a later start is the session tokens
    // checked next.
    EXPECT_EQ(Store->Password(), std::nullopt);
    ASSERT_TRUE(Store->SessionTokens());
    EXPECT_EQ(Store->SessionTokens()->Provider, FederatedProvider::Apple);
    EXPECT_EQ(Calls("authorize"), 1);
    EXPECT_EQ(Calls("token"), 1);
    // The state and the refresh token both act as secrets of the sign-in, so no log message, of
    // whatever level, may contain them.
    const std::string state = State();
    for (const auto& entry : Log.Entries()) {
        EXPECT_EQ(entry.Message.find(state), std::string::npos) << entry.Message;
        EXPECT_EQ(entry.Message.find(Store->SessionTokens()->RefreshToken), std::string::npos) << entry.Message;
    }

    // A federated user has no password in the pool to change.
    EXPECT_EQ(Finish(Cognito->UpdatePasswordAsync("Tower-Blocks-99", {})).Error(),
              "Cannot change password for federated sign in.");
    // The refusal comes before any request is sent.
    EXPECT_EQ(Calls("ChangePassword"), 0);
}

TEST_F(FederatedSignInTest, ALinkBackWithAnotherStateOrHostIsRefused) {
    // Each link made from the request's own state.
    const std::vector<std::function<std::string(const std::string&)>> links = {
        [](const std::string&) { return std::string("brightmantle://auth/signin/?code=abc&state=not-the-state"); },
        [](const std::string& state) { return "brightmantle://elsewhere/signin/?code=abc&state=" + state; },
        [](const std::string&) { return std::string("brightmantle://auth/signin/?code=abc"); },
        [](const std::string&) { return std::string("not a link at all"); },
    };
    // In turn: a wrong state, the right state on a wrong host, no state, and text that is no link.
    // Each ends the waiting sign-in at once instead of leaving it to the time limit.
    for (const auto& link : links) {
        // Start expects exactly one opened page, and State reads the last one.
        Urls->Opened.clear();
        Task<FederatedSignInResult> signingIn = Start();
        PublishDeepLink(link(State()));

        ExpectNotSignedIn(Await(signingIn), std::nullopt);
    }
    // The reason goes to the log only, once for each of the four links; the caller gets no error
    // text.
    EXPECT_EQ(Log.Count(Platform::Log::LogType::Log, "Federated sign in failed: Invalid state received"), links.size());
    EXPECT_EQ(Calls("token"), 0);
    // Still None, not SignedOut: a refused link never gets as far as the signing-in state that a
    // refused code reaches.
    EXPECT_EQ(Overall(), GameAuthState::None);
}

TEST_F(FederatedSignInTest, AnotherPathOfTheAuthHostKeepsWaitingUntilTheTimeLimit) {
    Task<FederatedSignInResult> signingIn = Start();
    // Host and state are right and only the path differs, so the link is ignored rather than
    // refused.
    PublishDeepLink("brightmantle://auth/other/?code=abc&state=" + State());

    // 19 s is inside the limit of 20 s, and the two steps below reach 21 s, which avoids testing
    // the exact edge.
    Engine.Steps(19, 1.0);
    EXPECT_FALSE(signingIn.IsCompleted());
    Engine.Steps(2, 1.0);
    ASSERT_TRUE(signingIn.IsCompleted());
    ExpectNotSignedIn(signingIn.GetResult(), "The sign-in page did not answer in time.");

    // The page's answer after the limit decides nothing.
    FollowThePage();
    // Gives the late link a chance to be handled; without these steps the count of zero would
    // prove nothing.
    Engine.Steps(3, 0.01);
    EXPECT_EQ(Calls("token"), 0);
}

TEST_F(FederatedSignInTest, ATokenEndpointRefusingTheCodeEndsTheSignInWithItsError) {
    Fail("oauth2/token", 400, "invalid_grant");
    Task<FederatedSignInResult> signingIn = Start();

    FollowThePage();

    ExpectNotSignedIn(Await(signingIn), "invalid_grant");
    // The link itself was good, so signing in had begun and has to be undone: the state ends as
    // SignedOut and the history records an attempt.
    EXPECT_EQ(Events, (std::vector<std::string>{"Cognito signing in", "=> SigningIn", "Cognito sign-in failed",
                                                "=> SignedOut"}));
    EXPECT_EQ(Overall(), GameAuthState::SignedOut);
    EXPECT_EQ(Cognito->State(), CognitoAuthServiceState::SignedOut);
    EXPECT_EQ(Store->SignInHistory(), SignInHistoryMode::AttemptedToLogin);
}

// The user pool's user API takes the page's access token only when its grant holds that
// API's scope: without it the user's details cannot be read, and the sign-in fails.
TEST_F(FederatedSignInTest, WithoutTheUserApisScopeTheUserCannotBeReadAndTheSignInFails) {
    // Changed after the fixture has built the service, so the test relies on the scopes being read
    // when the sign-in starts.
    Config->Authentication->FederatedProviders.at(0).Scopes = {"openid", "email"};
    Task<FederatedSignInResult> signingIn = Start();

    FollowThePage();

    ExpectNotSignedIn(Await(signingIn), "Access Token does not have required scopes");
    // The call was made and refused. The tokens already received must then be dropped, not stored.
    EXPECT_EQ(Calls("GetUser"), 1);
    EXPECT_EQ(Overall(), GameAuthState::SignedOut);
    EXPECT_EQ(Store->SessionTokens(), std::nullopt);
}

TEST_F(FederatedSignInTest, ATokenEndpointAnswerWithItsTokensSwappedIsAFailedSignIn) {
    Testing::RewritingPool pool(Standin.BaseUrl(), Testing::RewritingPool::SwapTokens);
    Config->Authentication->AuthUrl = pool.BaseUrl();
    Task<FederatedSignInResult> signingIn = Start();

    FollowThePage();

    ExpectNotSignedIn(Await(signingIn), "The token the user pool gave as its ID token is not an ID token.");
    // The ID token is checked before the access token is used to ask for the user.
    EXPECT_EQ(Calls("GetUser"), 0);
    EXPECT_EQ(Overall(), GameAuthState::SignedOut);
}

TEST_F(FederatedSignInTest, AnErrorOfThePageIsItsDescription) {
    Task<FederatedSignInResult> signingIn = Start();

    // The description wins over the code access_denied, and it is form-encoded: User+cancelled is
    // read as "User cancelled".
    PublishDeepLink("brightmantle://auth/signin/?error=access_denied&error_description=User+cancelled&state=" +
                    State());

    ExpectNotSignedIn(Await(signingIn), "User cancelled");
    EXPECT_EQ(Calls("token"), 0);
}

TEST_F(FederatedSignInTest, ACancelledSignInIsNotSignedIn) {
    CancellationTokenSource cancellation;
    Task<FederatedSignInResult> signingIn = Start(cancellation.Token());
    Engine.Steps(2, 0.01);

    cancellation.Cancel();
    Engine.Steps(2, 0.01);

    ASSERT_TRUE(signingIn.IsCompleted());
    // A cancellation gives an ordinary failed result; GetResult does not throw.
    ExpectNotSignedIn(signingIn.GetResult(), std::nullopt);
    FollowThePage();
    Engine.Steps(3, 0.01);
    EXPECT_EQ(Calls("token"), 0);
}

// One sign-in at a time: an e-mail login while the page is waiting is refused, and so is
// a hosted-page sign-in while an e-mail login runs; neither touches the running one.
TEST_F(FederatedSignInTest, ASignInOfAnotherKindIsRefusedWhileOneRuns) {
    const std::string busy = "Another sign-in is still in progress. Please wait for it to finish.";
    Task<FederatedSignInResult> signingIn = Start();
    // Taken after the start, so that any event added by the refused login shows up as a
    // difference.
    const std::vector<std::string> eventsBefore = Events;
    const auto refusedLogin = Finish(Cognito->LoginWithEmailPasswordAsync(Testing::Ada, Testing::AdaPassword, {}));
    EXPECT_EQ(refusedLogin.Error(), busy);
    EXPECT_EQ(Calls("InitiateAuth"), 0);
    EXPECT_EQ(Events, eventsBefore);
    EXPECT_EQ(Store->SignInHistory(), SignInHistoryMode::None);
    FollowThePage();
    ASSERT_TRUE(Await(signingIn).Success);
    EXPECT_EQ(Cognito->CurrentUser()->Provider(), FederatedProvider::Apple);

    Cognito->SignOut(false);
    Task<Base::Results::APIResponse<>> login =
        Cognito->LoginWithEmailPasswordAsync(Testing::Ada, Testing::AdaPassword, {});
    // The login must still be running here, or the page sign-in below would have nothing to be
    // refused for.
    ASSERT_FALSE(login.IsCompleted());
    const FederatedSignInResult refusedPage = Finish(Cognito->FederatedSignInAsync(FederatedProvider::Apple, {}));
    EXPECT_FALSE(refusedPage.Success);
    EXPECT_EQ(refusedPage.Error, busy);
    // The one page is that of the first sign-in; the refused one opened none.
    EXPECT_EQ(Urls->Opened.size(), 1u);
    ASSERT_TRUE(Await(login).Success());
    EXPECT_EQ(Cognito->CurrentUser()->Provider(), FederatedProvider::None);
    EXPECT_EQ(Log.Count(Platform::Log::LogType::Warning, "Sign in refused: " + busy), 1u);
}

TEST_F(FederatedSignInTest, AProviderThatIsNotConfiguredIsAnError) {
    Task<FederatedSignInResult> signingIn = Cognito->FederatedSignInAsync(FederatedProvider::Google, {});
    ASSERT_TRUE(signingIn.IsCompleted());
    try {
        // The call itself does not throw: the error is kept in the completed task and raised here.
        signingIn.GetResult();
        ADD_FAILURE() << "an unconfigured provider was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Federated provider is not configured.");
    }
    EXPECT_TRUE(Urls->Opened.empty());
}

}  // namespace
}  // namespace Game::Auth
