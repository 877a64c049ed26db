/*
 * Checks when a Cognito session refreshes and when it expires. The first test works out the delays
 * from plain dates; the others run the real services on a clock that moves only as the test steps
 * it. They jump to just before and just after a deadline and look at the requests sent, the
 * service's state and the journal. Separate fixtures cover a pool whose answers omit ExpiresIn and
 * a refresh still under way when the session ends. Settings and replacement clients have to be in
 * place before SignedIn, since it calls Build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/auth/Cognito/TokenSchedule.h"
#include "game/auth/tests/Cognito/CognitoSession.h"
#include "game/auth/tests/Cognito/HeldCognitoApi.h"
#include "game/auth/tests/Cognito/RewritingPool.h"

namespace Game::Auth {
namespace {

using Response = Base::Results::APIResponse<>;
using Base::Results::UtcDateTime;
using Testing::Ada;
using Testing::AdaPassword;

// ---- The schedule itself -----------------------------------------------------------------

UserSessionTokens Session(double age, double left, UtcDateTime now) {
    using Seconds = std::chrono::duration<double>;
    // Places both dates around the given now: age 1000 and left 2600 make an hour-long session
    // issued 1000 s ago. A negative left puts the end in the past.
    UserSessionTokens session;
    session.IssuedTime = now - std::chrono::duration_cast<Base::Results::UtcTicks>(Seconds(age));
    session.ExpirationTime = now + std::chrono::duration_cast<Base::Results::UtcTicks>(Seconds(left));
    return session;
}

TEST(TokenScheduleTest, DelaysCountFromTheTimeTheSessionHasLeft) {
    // Delays are in seconds from now. With 3600 s left, 3600 - 300 gives 3300 and 3600 - 15 gives
    // 3585. With 10 s left the expiry is 10, not -5. A Refresh of 0 means at once, while nullopt
    // means none is planned, as for a 200 s lifetime that is shorter than the 300 s buffer.
    struct Case {
        const char* Name;
        double Age, Left;
        std::optional<double> Refresh;
        double Expiry;
    };
    // Buffers of the defaults: refresh 300 s before the end, expiry 15 s before it.
    const Case cases[] = {
        {"fresh hour", 0, 3600, 3300, 3585},
        {"remembered, issued 1000 s ago", 1000, 2600, 2300, 2585},
        {"past the refresh point", 3500, 100, 0, 85},
        {"inside the expiry buffer: the refresh gets the last seconds", 3590, 10, 0, 10},
        {"short-lived: no refresh, or it would start over at once", 0, 200, std::nullopt, 185},
        {"short-lived, half gone", 100, 100, std::nullopt, 85},
        {"over", 3700, -100, std::nullopt, 0},
    };
    const AuthenticationConfig config;
    // The same now dates the session and feeds the schedule, so no real time slips in between; the
    // small tolerance only covers the conversion to ticks.
    const UtcDateTime now = Base::Results::UtcNow();
    for (const Case& c : cases) {
        const TokenSchedule schedule = TokenSchedule::From(Session(c.Age, c.Left, now), now, config);
        // Stops at a mismatch, so the dereference below is reached only when both values are
        // there.
        ASSERT_EQ(schedule.RefreshDelay.has_value(), c.Refresh.has_value()) << c.Name;
        if (c.Refresh) {
            EXPECT_NEAR(*schedule.RefreshDelay, *c.Refresh, 1e-6) << c.Name;
        }
        EXPECT_NEAR(schedule.ExpiryDelay, c.Expiry, 1e-6) << c.Name;
    }
}

// ---- The timers on the stepped clock --------------------------------------------------------

class CognitoTimerTest : public testing::Test, protected Testing::CognitoSession {
protected:
    // Does not call Build, so a derived fixture or a test can still change settings or the client.
    explicit CognitoTimerTest(Options options = {}) : CognitoSession(std::move(options)) {}

    void SignedIn() {
        Build();
        const Response result = Finish(Cognito->LoginWithEmailPasswordAsync(Ada, AdaPassword, {}));
        ASSERT_TRUE(result.Success()) << result.Error().value_or("");
    }

    // Reads the store at each call, so the value moves on after a refresh. Tests copy it first
    // when they need the old end. There must be a saved session.
    UtcDateTime SessionEnd() const { return Store->SessionTokens()->ExpirationTime; }

    // Moves game time, and the session clock with it, to the moment in one frame.
    void StepTo(UtcDateTime moment) { Advance(std::chrono::duration<double>(moment - Clock->UtcNow()).count()); }
    // Before(end, 299) is one second past the default refresh point, which lies 300 s ahead of the
    // end; Before(end, 301) is one second short of it.
    static UtcDateTime Before(UtcDateTime moment, double seconds) {
        return moment - std::chrono::duration_cast<Base::Results::UtcTicks>(std::chrono::duration<double>(seconds));
    }

    // The request alone is not enough, because it is journalled before its answer has been
    // handled; the state must have left Refreshing too. A failed refresh also leaves it, so
    // callers check for Authorized afterwards. The count runs from the journal's last clearing.
    bool Refreshed(int times = 1) {
        return Engine.PumpUntil(
            [&] { return Flows("REFRESH_TOKEN") >= times && Cognito->State() != CognitoAuthServiceState::Refreshing; },
            PumpFrameSeconds);
    }

    int Count(const std::string& event) const {
        return static_cast<int>(std::count(Events.begin(), Events.end(), event));
    }
};

TEST_F(CognitoTimerTest, AFreshSessionRefreshesItsRefreshBufferBeforeItsEnd) {
    SignedIn();
    const UtcDateTime end = SessionEnd();

    // One second short of the refresh point. The three frames add only 0.03 s, so a timer that
    // fires now fires too early.
    StepTo(Before(end, 301));
    Engine.Steps(3, 0.01);
    EXPECT_EQ(Flows("REFRESH_TOKEN"), 0);

    StepTo(Before(end, 299));
    ASSERT_TRUE(Refreshed());

    EXPECT_EQ(Cognito->State(), CognitoAuthServiceState::Authorized);
    EXPECT_EQ(Count("Cognito signed in"), 1);  // a refresh is no new sign-in
    // A later end in the store shows that the new tokens were saved, not merely asked for.
    EXPECT_GT(SessionEnd(), end);
    EXPECT_EQ(Overall(), GameAuthState::SignedIn);
}

TEST_F(CognitoTimerTest, ARememberedSessionRefreshesFromTheTimeItHasLeft) {
    Build();
    // The numbers add up to one hour, of which 2600 s remain, so the refresh is due after 2600 -
    // 300 = 2300 s.
    Remember(Ada, PoolSession(Ada, AdaPassword, 1000, 2600));
    Finish(Collection->StartAsync({}));
    ASSERT_EQ(Overall(), GameAuthState::SignedIn);
    // The start took the saved tokens; no password was sent.
    EXPECT_EQ(Flows("USER_PASSWORD_AUTH"), 0);
    const UtcDateTime end = SessionEnd();

    // 2300 s from now, not the 3300 s of a whole lifetime (which would come after the end).
    StepTo(Before(end, 301));
    Engine.Steps(3, 0.01);
    EXPECT_EQ(Flows("REFRESH_TOKEN"), 0);
    StepTo(Before(end, 299));
    ASSERT_TRUE(Refreshed());
    EXPECT_EQ(Cognito->State(), CognitoAuthServiceState::Authorized);
    EXPECT_FALSE(Cognito->IsExpired());
}

TEST_F(CognitoTimerTest, ARememberedSessionPastItsRefreshPointRefreshesAtOnce) {
    Build();
    // With 100 s left, the refresh point passed 200 s ago, so the delay is 0.
    Remember(Ada, PoolSession(Ada, AdaPassword, 3500, 100));
    const UtcDateTime started = Clock->UtcNow();

    Finish(Collection->StartAsync({}));
    ASSERT_TRUE(Refreshed());

    // Less than the 100 s the old session had left, so the refresh came before its end.
    EXPECT_LT(Clock->UtcNow() - started, std::chrono::seconds(100));
    EXPECT_EQ(Overall(), GameAuthState::SignedIn);
    // The old session ended 100 s after the start, so an end beyond 3000 s can only belong to the
    // new one.
    EXPECT_GT(SessionEnd(), started + std::chrono::seconds(3000));
}

TEST_F(CognitoTimerTest, AnExpiredRememberedSessionIsRefreshedWithoutASignInOfItsOwn) {
    Build();
    // The session ended 100 s ago, so only its refresh token can still bring it back.
    Remember(Ada, PoolSession(Ada, AdaPassword, 3700, -100));

    Finish(Collection->StartAsync({}));

    EXPECT_EQ(Flows("REFRESH_TOKEN"), 1);
    EXPECT_EQ(Flows("USER_PASSWORD_AUTH"), 0);
    EXPECT_EQ(Cognito->State(), CognitoAuthServiceState::Authorized);
    // The overall state goes from LoadingSession straight to SignedIn. A restore reports the
    // automatic attempt but neither "=> SigningIn" nor "Cognito signed in".
    EXPECT_EQ(Events, (std::vector<std::string>{"=> LoadingSession", "Cognito signing in (auto)", "=> SignedIn"}));
    std::optional<std::string> email;
    EXPECT_TRUE(Cognito->CurrentUser()->TryGetUserEmail(email));
    EXPECT_EQ(email, Ada);
}

TEST_F(CognitoTimerTest, AResumeAfterTheRefreshPointRefreshesAtOnce) {
    SignedIn();
    PublishPause(true);
    // Suspended: the calendar moves on, game time stands still.
    Clock->Start += std::chrono::seconds(3400);

    // About 200 s of the hour are left after 3400 s away: past the refresh point, but well before
    // the expiry. The timers have to be reckoned anew from the calendar, as game time did not
    // move.
    PublishPause(false);
    const UtcDateTime resumed = Clock->UtcNow();
    ASSERT_TRUE(Refreshed());

    EXPECT_LT(Clock->UtcNow() - resumed, std::chrono::seconds(60));
    EXPECT_EQ(Cognito->State(), CognitoAuthServiceState::Authorized);
}

TEST_F(CognitoTimerTest, AResumeAfterTheEndExpiresOnTheNextFrame) {
    SignedIn();
    Events.clear();
    PublishPause(true);
    // The session is an hour long, so it ended about 400 s before the resume.
    Clock->Start += std::chrono::seconds(4000);

    PublishPause(false);
    Engine.Steps(2, 0.01);

    EXPECT_EQ(Events, (std::vector<std::string>{"Cognito expired", "=> SignedOut"}));
    EXPECT_EQ(Cognito->State(), CognitoAuthServiceState::Expired);
    // The refresh point has passed as well, yet the expiry wins and no refresh is sent.
    EXPECT_EQ(Flows("REFRESH_TOKEN"), 0);
}

TEST_F(CognitoTimerTest, RefreshesThatKeepFailingEndInSignedOut) {
    SignedIn();
    const UtcDateTime end = SessionEnd();
    // Far more failures than there can be attempts, so no refresh succeeds by running past the end
    // of the failures.
    Fail("InitiateAuth", 400, "NotAuthorizedException", 1000);

    StepTo(Before(end, 299));
    // The clocks stand still while each answer travels, so the count of attempts is the
    // timer's alone, however slowly a loaded machine answers.
    ASSERT_TRUE(Engine.PumpUntil([&] { return Flows("REFRESH_TOKEN") == 1; }, 0.0));
    // Every 30 s again while the session lasts (at 300, 270, ... 30 s before its end),
    // until its expiry 15 s before the end.
    while (Clock->UtcNow() < end && Cognito->State() != CognitoAuthServiceState::Expired) {
        // Steps one second and then waits at zero step for any answer, so the time of a request
        // never eats into the 30 s between attempts.
        Advance(1);
        Engine.PumpUntil([&] { return Cognito->State() != CognitoAuthServiceState::Refreshing; }, 0.0);
    }

    EXPECT_EQ(Cognito->State(), CognitoAuthServiceState::Expired);
    EXPECT_EQ(Overall(), GameAuthState::SignedOut);
    EXPECT_EQ(Count("Cognito expired"), 1);
    // The expiry is due 15 s before the end and the loop moves in whole seconds, which leaves a
    // little room for the step that passes it.
    EXPECT_LT(Clock->UtcNow(), Before(end, 13));
    // From 300 s down to 30 s before the end in steps of 30 makes (300 - 30) / 30 + 1 = 10
    // attempts; the next would fall after the expiry.
    const int attempts = Flows("REFRESH_TOKEN");
    EXPECT_GE(attempts, 9);  // the answers' travel time may push the last one past the expiry
    EXPECT_LE(attempts, 10);
    // Ten more minutes show that the expiry also stopped the retries.
    Advance(600);
    Engine.Steps(3, 0.01);
    EXPECT_EQ(Flows("REFRESH_TOKEN"), attempts);
}

TEST_F(CognitoTimerTest, AFailedRestoreEndsSignedOut) {
    Build();
    FederatedSessionTokens session = PoolSession(Ada, AdaPassword, 3700, -100);
    // Replaces the refresh token with one the pool never issued. The session is past its end and
    // Remember saves no password, so nothing is left to sign in with.
    session.RefreshToken = "revoked";
    Remember(Ada, session);

    Finish(Collection->StartAsync({}));

    EXPECT_EQ(Flows("REFRESH_TOKEN"), 1);
    // A restore that fails ends as SignedOut, not Expired, since the service never got as far as a
    // running session.
    EXPECT_EQ(Cognito->State(), CognitoAuthServiceState::SignedOut);
    EXPECT_FALSE(Cognito->IsSignedIn());
    EXPECT_EQ(Cognito->CurrentUser(), nullptr);
    EXPECT_EQ(Overall(), GameAuthState::SignedOut);
    EXPECT_TRUE(Log.Contains(Platform::Log::LogType::Log, "No saved credentials found"));
}

// ---- An answer that says nothing of its end ----------------------------------------------------

// The pool's tokens live 1800 s, and its answers leave ExpiresIn out.
struct HalfHourTokens {
    Testing::FixturesWithTokenLifetime Fixtures{1800};
};

// HalfHourTokens is listed first among the bases, so its fixture folder exists by the time the
// CognitoTimerTest constructor is handed the path. As an ordinary member it would be created too
// late.
class CognitoAnswerWithoutExpiresInTest : private HalfHourTokens, public CognitoTimerTest {
protected:
    CognitoAnswerWithoutExpiresInTest() : CognitoTimerTest(WithFixtures(Fixtures.Path())) {
        // Sends the client to the rewriting pool. Pool is a member and so already running in this
        // body, and Build, which comes later in SignedIn, registers the changed Config.
        Config->Authentication->UserPoolEndpointTemplate = Pool.BaseUrl() + "/";
    }

    // Static because it is called while the bases are still being constructed, before this
    // object's own members exist.
    static Options WithFixtures(const std::filesystem::path& fixtures) {
        Options options;
        options.Fixtures = fixtures;
        return options;
    }

    // Built after the base that provides Standin, whose address it takes, and destroyed before it.
    Testing::RewritingPool Pool{Standin.BaseUrl(), Testing::RewritingPool::DropExpiresIn};
};

// The session ends when its tokens say: it is in at once, not expired on its first frame,
// and refreshed its refresh buffer ahead of the tokens' end (after 1500 s, not 3300 s).
TEST_F(CognitoAnswerWithoutExpiresInTest, TheSessionEndsAndRefreshesAsItsTokensSay) {
    SignedIn();
    const UtcDateTime end = SessionEnd();
    // The answer named no lifetime, so 1800 s can only have come from the tokens themselves.
    EXPECT_EQ(end - Store->SessionTokens()->IssuedTime, std::chrono::seconds(1800));
    Engine.Steps(3, 0.01);
    EXPECT_EQ(Cognito->State(), CognitoAuthServiceState::Authorized);
    EXPECT_EQ(Overall(), GameAuthState::SignedIn);

    // 1499 s into the session, one second short of the refresh point at 1800 - 300 = 1500 s.
    StepTo(Before(end, 301));
    Engine.Steps(3, 0.01);
    EXPECT_EQ(Flows("REFRESH_TOKEN"), 0);
    StepTo(Before(end, 299));
    ASSERT_TRUE(Refreshed());

    EXPECT_EQ(Cognito->State(), CognitoAuthServiceState::Authorized);
    EXPECT_EQ(Count("Cognito expired"), 0);
    // The refresh answer lacks ExpiresIn too, so the new session must take its length from its
    // tokens in the same way.
    EXPECT_EQ(SessionEnd() - Store->SessionTokens()->IssuedTime, std::chrono::seconds(1800));
    EXPECT_GT(SessionEnd(), end);
}

// ---- A refresh under way when the session ends -------------------------------------------------

class CognitoHeldRefreshTest : public CognitoTimerTest {
protected:
    void SetUp() override {
        // The held pool stands in for the client: only this test needs an exchange held open.
        Api = std::make_shared<Testing::HeldCognitoApi>(Clock);
        // Has to come before SignedIn, whose Build reads the replacement client.
        ReplaceApi(Api);
        SignedIn();
        // One second past the refresh point starts the refresh; the held client then keeps it
        // unanswered, so each test begins in Refreshing.
        StepTo(Before(SessionEnd(), 299));
        Engine.Steps(2, 0.01);
        // Despite the name these are cancellation tokens, one for each refresh call received, not
        // the pool's refresh tokens.
        ASSERT_EQ(Api->RefreshTokens.size(), 1u);
        ASSERT_EQ(Cognito->State(), CognitoAuthServiceState::Refreshing);
        Events.clear();
    }

    // The test and the container share this object, which lets a test release the answer while the
    // service is waiting for it.
    std::shared_ptr<Testing::HeldCognitoApi> Api;
};

TEST_F(CognitoHeldRefreshTest, ASignOutCancelsTheRefreshAndItsLateAnswerIsDropped) {
    Collection->SignOut(false);
    // Checked before any frame is pumped, so the cancellation must happen within SignOut itself.
    EXPECT_TRUE(Api->RefreshTokens[0].IsCancellationRequested());

    // The answer arrives although its call was cancelled; the service must drop it and not count
    // on the client to hold it back.
    Api->Release();
    Engine.Steps(3, 0.01);

    EXPECT_EQ(Cognito->State(), CognitoAuthServiceState::SignedOut);
    EXPECT_EQ(Cognito->IdToken(), std::nullopt);
    EXPECT_EQ(Events, (std::vector<std::string>{"Cognito signed out", "=> SignedOut"}));
    // The ID token of the late answer must not reach the store, or the next start would restore a
    // session the user had left.
    EXPECT_NE(Store->SessionTokens()->IdToken, "id-late");
    EXPECT_EQ(Overall(), GameAuthState::SignedOut);
}

TEST_F(CognitoHeldRefreshTest, AnExpiryCancelsTheRefreshAndItsLateAnswerIsDropped) {
    // Expires the session by hand rather than by stepping the clock, so nothing but the expiry can
    // end the refresh.
    Cognito->Expire();
    EXPECT_TRUE(Api->RefreshTokens[0].IsCancellationRequested());

    Api->Release();
    Engine.Steps(3, 0.01);

    // A late answer that was accepted would turn this back to Authorized.
    EXPECT_EQ(Cognito->State(), CognitoAuthServiceState::Expired);
    EXPECT_FALSE(Cognito->IsAuthorized());
    EXPECT_EQ(Events, (std::vector<std::string>{"Cognito expired", "=> SignedOut"}));
    EXPECT_NE(Store->SessionTokens()->IdToken, "id-late");
}

}  // namespace
}  // namespace Game::Auth
