/*
 * Runs the real collection and service base against two scripted services and checks what a
 * sign-in, a start-up, an expiry or a sign-out leaves behind. Most tests build an AuthProgram,
 * script how Cognito or GameServices ends its own step, act through the main service or the
 * collection, and compare the journal, the store and the log. The journal is compared as a whole,
 * so the order of events and states is part of the contract. Outcomes must be set before the call
 * that uses them, and work that waits moves on only when the engine is stepped.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "game/auth/tests/AuthProgram.h"

namespace Game::Auth::Testing {
namespace {

using Journal = std::vector<std::string>;

// The four common roads through the orchestration: what each service announces and
// which overall states follow, in order.
TEST(AuthenticationServiceCollectionTest, TheFourSequencesOfEventsAndStates) {
    struct Case {
        const char* Name;
        bool Remembered;
        // Runs after StartAsync; the journal is compared from the start.
        std::function<void(AuthProgram&)> Then;
        Journal Expected;
    };
    // ASSERT_TRUE leaves only this lambda, not the test. The login completes within the call
    // because a scripted success never suspends.
    const auto password = [](AuthProgram& program) {
        auto login = program.Main->LoginWithEmailPasswordAsync("ada@example.com", "pw", {});
        ASSERT_TRUE(login.IsCompleted());
        EXPECT_TRUE(login.GetResult().Success());
    };
    // GameServices signs in before its own automatic attempt is announced. Cognito's success hands
    // its token to the dependant at once, and SignedIn follows when both are in; the start-up then
    // reaches GameServices, which is already authorised and returns success without a second
    // signed-in event.
    const Journal restored = {"=> LoadingSession", "Cognito signing in (auto)",
                              "Cognito signed in", "GameServices signed in",
                              "=> SignedIn",       "GameServices signing in (auto)"};
    // Appends a case's own events to the start-up ones. In both cases built with it, Cognito's
    // event turns the overall state to SignedOut before GameServices signs out, and that later
    // event publishes no second SignedOut.
    const auto plus = [&restored](Journal more) {
        Journal all = restored;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Case cases[] = {
        {"password sign-in from the form",
         false,
         password,
         {"=> SignedOut", "Cognito signing in", "=> SigningIn", "Cognito signed in", "GameServices signed in",
          "=> SignedIn"}},
        {"start-up with a remembered session", true, [](AuthProgram&) {}, restored},
        {"session expiry", true, [](AuthProgram& program) { program.Main->Expire(); },
         plus({"Cognito expired", "=> SignedOut", "GameServices signed out"})},
        {"the user's sign-out", true, [](AuthProgram& program) { program.Collection->SignOut(false); },
         plus({"Cognito signed out", "=> SignedOut", "GameServices signed out"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new program for each case keeps the store, the attempts and the journal of one from
        // reaching the next.
        AuthProgram program;
        if (c.Remembered) program.Remembered();
        auto start = program.Collection->StartAsync({});
        ASSERT_TRUE(start.IsCompletedSuccessfully());
        c.Then(program);
        EXPECT_EQ(program.Journal, c.Expected);
    }
}

TEST(AuthenticationServiceCollectionTest, APasswordSignInRemembersTheUserAndHandsTheTokenOn) {
    AuthProgram program;
    auto login = program.Main->LoginWithEmailPasswordAsync("ada@example.com", "pw", {});
    ASSERT_TRUE(login.IsCompletedSuccessfully());
    EXPECT_EQ(program.Store->SignInHistory(), SignInHistoryMode::LoggedIn);
    EXPECT_EQ(program.Store->Email(), "ada@example.com");
    EXPECT_EQ(program.Store->Password(), "pw");
    // The dependant gets the main service's ID token, which the script builds as "id-token-of-"
    // plus the service id.
    EXPECT_EQ(program.Dependant->ReceivedTokens, std::vector<std::string>{"id-token-of-Cognito"});
    EXPECT_TRUE(program.Log.Contains(Platform::Log::LogType::Log, "start login dependency GameServices"));
    // Neither credential may appear in any log line. The password is searched for as a bare
    // substring, so a message with the letters "pw" side by side for another reason would fail
    // too.
    for (const auto& line : program.Log.Messages()) {
        EXPECT_EQ(line.find("ada@example.com"), std::string::npos) << line;
        EXPECT_EQ(line.find("pw"), std::string::npos) << line;
    }

    // The argument tells whether the sign-out is automatic; false is the user's own, which moves
    // the history from LoggedIn to SignedOut. Remember-me was not touched here, and the e-mail
    // stays.
    program.Collection->SignOut(false);
    EXPECT_EQ(program.Store->SignInHistory(), SignInHistoryMode::SignedOut);
    EXPECT_EQ(program.Store->Email(), "ada@example.com") << "a sign-out keeps the remembered e-mail";
}

// Without remember-me the sign-in still keeps the e-mail and the password for the run (an
// automatic sign-in of the same run needs them), and every sign-out wipes both.
TEST(AuthenticationServiceCollectionTest, ASignOutWipesCredentialsNotRemembered) {
    for (const bool userSignOut : {true, false}) {
        SCOPED_TRACE(userSignOut ? "the user's sign-out" : "an automatic sign-out");
        AuthProgram program;
        program.Store->SetRememberMe(false);
        auto login = program.Main->LoginWithEmailPasswordAsync("ada@example.com", "pw", {});
        ASSERT_TRUE(login.IsCompletedSuccessfully());
        EXPECT_EQ(program.Store->Password(), "pw");
        // Negated because SignOut takes true for an automatic sign-out: the first round passes
        // false, the second true.
        program.Collection->SignOut(!userSignOut);
        EXPECT_EQ(program.Store->Email(), std::nullopt);
        EXPECT_EQ(program.Store->Password(), std::nullopt);
    }
}

// The work that needs the player signed in (the student's records written) runs before
// any service signs out: every step, the last added first, a failing one logged and
// passed; a sign-out asked for meanwhile joins the waiting one.
TEST(AuthenticationServiceCollectionTest, ASignOutWaitsForItsStepsBeforeAnyServiceSignsOut) {
    using Platform::Async::CancellationToken;
    using Platform::Async::Task;
    AuthProgram program;
    program.Remembered();
    auto start = program.Collection->StartAsync({});
    ASSERT_EQ(program.Collection->GameAuthState(), GameAuthState::SignedIn);
    // Drops the start-up entries, so the comparisons below begin at the sign-out.
    program.Journal.clear();

    // Shared between the test and the held step, which cannot end until the test sets the result.
    auto gate = std::make_shared<Platform::Async::TaskCompletionSource<void>>();
    // A coroutine that captures nothing and takes what it needs as parameters: these are copied
    // into its frame and last across the wait, while captures would live in the lambda object and
    // could be gone when it resumes.
    auto held = [](Journal* journal, std::shared_ptr<Platform::Async::TaskCompletionSource<void>> until,
                   bool signedIn) -> Task<void> {
        journal->push_back(std::string("held step begins, signed in: ") + (signedIn ? "yes" : "no"));
        auto wait = until->GetTask();
        co_await wait;
        journal->push_back("held step ends");
    };
    // Added first, so it runs last. It still sees a current user, which shows that no step, failed
    // or slow, lets the sign-out go ahead early.
    Platform::Bus::Subscription first = program.Collection->AddBeforeSignOutStep([&program](CancellationToken) {
        program.Journal.push_back(std::string("first step, signed in: ") +
                                  (program.Main->CurrentUser() ? "yes" : "no"));
        return Platform::Async::CompletedTask();
    });
    Platform::Bus::Subscription second = program.Collection->AddBeforeSignOutStep(
        [&program, gate, held](CancellationToken) { return held(&program.Journal, gate, program.Main->IsSignedIn()); });
    // Added last, so it runs first. Its error comes back inside the task; the sign-out logs it and
    // goes on to the held step.
    Platform::Bus::Subscription third = program.Collection->AddBeforeSignOutStep([&program](CancellationToken) {
        program.Journal.push_back("failing step");
        return Platform::Async::FromException<void>(std::make_exception_ptr(std::runtime_error("step broke")));
    });

    // The automatic request starts the steps and the user's request joins it, so each step is
    // entered in the journal once.
    program.Collection->SignOut(true);
    program.Collection->SignOut(false);
    // Several frames pass with the gate shut: the first step must not begin and the overall state
    // must stay SignedIn.
    program.Engine().Steps(5);
    EXPECT_EQ(program.Journal, (Journal{"failing step", "held step begins, signed in: yes"}));
    EXPECT_EQ(program.Collection->GameAuthState(), GameAuthState::SignedIn);
    EXPECT_TRUE(program.Log.Contains(Platform::Log::LogType::Exception, "step broke"));

    gate->TrySetResult();
    // The rest of the sign-out may need further frames after the gate opens, so the engine steps
    // until the state changes, within a limit.
    program.Engine().StepUntil([&] { return program.Collection->GameAuthState() == GameAuthState::SignedOut; }, 10);
    EXPECT_EQ(program.Journal,
              (Journal{"failing step", "held step begins, signed in: yes", "held step ends",
                       "first step, signed in: yes", "Cognito signed out", "=> SignedOut", "GameServices signed out"}));
    // An automatic sign-out alone leaves the history as it was, so SignedOut here can only come
    // from the joined request.
    EXPECT_EQ(program.Store->SignInHistory(), SignInHistoryMode::SignedOut) << "the user's sign-out joined";

    // Without steps a sign-out ends within the call.
    first.Dispose();
    second.Dispose();
    third.Dispose();
    // The sign-out above ended the session, so a new sign-in is needed for the last one to have
    // something to end.
    auto login = program.Main->LoginWithEmailPasswordAsync("ada@example.com", "pw", {});
    ASSERT_TRUE(login.IsCompletedSuccessfully());
    program.Journal.clear();
    program.Collection->SignOut(false);
    EXPECT_EQ(program.Journal, (Journal{"Cognito signed out", "=> SignedOut", "GameServices signed out"}));
}

// A user's sign-in whose own step comes back failed (or cancelled) without raising used to
// leave the overall state at SigningIn for good.
TEST(AuthenticationServiceCollectionTest, AFailedOwnSignInLeavesSigningIn) {
    for (const Outcome outcome : {Outcome::FailResponse, Outcome::Cancel}) {
        AuthProgram program;
        // One outcome is enough for any number of attempts, as the last in the list repeats.
        program.Main->Outcomes = {outcome};
        auto login = program.Main->LoginWithEmailPasswordAsync("ada@example.com", "pw", {});
        ASSERT_TRUE(login.IsCompleted());
        const auto response = login.GetResult();
        EXPECT_FALSE(response.Success());
        EXPECT_EQ(response.Cancelled(), outcome == Outcome::Cancel);
        // The scripted step publishes nothing for these two outcomes, so the sign-in-failed event
        // comes from the base. No signed-out event follows, because neither service was signed in.
        EXPECT_EQ(program.Journal,
                  (Journal{"Cognito signing in", "=> SigningIn", "Cognito sign-in failed", "=> SignedOut"}));
        EXPECT_EQ(program.Collection->GameAuthState(), GameAuthState::SignedOut);
        EXPECT_EQ(program.Store->SignInHistory(), SignInHistoryMode::AttemptedToLogin);
        EXPECT_EQ(program.Store->Password(), std::nullopt);
        // A failed main sign-in has no token to pass on, so the dependant's step is never run.
        EXPECT_EQ(program.Dependant->Attempts, 0);
    }
}

TEST(AuthenticationServiceCollectionTest, ARaisedErrorFailsTheSignInAndSignsOutAutomatically) {
    AuthProgram program;
    program.Remembered();
    auto start = program.Collection->StartAsync({});
    program.Journal.clear();
    // Start-up has already used one attempt, yet the new list still applies: the index is the
    // smaller of Attempts, 1, and the last position, 0, which gives Throw.
    program.Main->Outcomes = {Outcome::Throw};
    auto login = program.Main->LoginWithEmailPasswordAsync("ada@example.com", "pw", {});
    ASSERT_TRUE(login.IsCompleted());
    // The base turns the raised exception into a failed response, so GetResult returns and the
    // exception's text is the error.
    const auto response = login.GetResult();
    EXPECT_EQ(response.Error(), "backend down");
    // Both services were still signed in from the start-up, so the automatic sign-out has two
    // sessions to end. The overall state is already SignedOut by then and is not published again.
    EXPECT_EQ(program.Journal, (Journal{"Cognito signing in", "=> SigningIn", "Cognito sign-in failed", "=> SignedOut",
                                        "Cognito signed out", "GameServices signed out"}));
    EXPECT_EQ(program.Store->SignInHistory(), SignInHistoryMode::AttemptedToLogin)
        << "the automatic sign-out leaves the history alone";
}

TEST(AuthenticationServiceCollectionTest, ADependantsFailureIsTheResultAndTheUserIsStillRemembered) {
    AuthProgram program;
    program.Dependant->Outcomes = {Outcome::FailWithEvent};
    auto login = program.Main->LoginWithEmailPasswordAsync("ada@example.com", "pw", {});
    ASSERT_TRUE(login.IsCompleted());
    // Cognito succeeded, yet the caller gets the dependant's error. The main service stays
    // authorised while the overall state is SignedOut, so the two must not be taken for one
    // another.
    EXPECT_EQ(login.GetResult().Error(), "The game services refused the token.");
    EXPECT_TRUE(program.Main->IsAuthorized());
    EXPECT_EQ(program.Collection->GameAuthState(), GameAuthState::SignedOut);
    EXPECT_EQ(program.Store->SignInHistory(), SignInHistoryMode::LoggedIn);
    EXPECT_EQ(program.Store->Email(), "ada@example.com");
}

TEST(AuthenticationServiceCollectionTest, NoAutomaticSignInWithoutARememberedSignIn) {
    for (const bool rememberMe : {true, false}) {
        AuthProgram program;
        // The two rounds lack different things: with true the store is left untouched and has no
        // sign-in history; with false it has the history but not remember-me.
        if (!rememberMe) program.Remembered(false);
        auto start = program.Collection->StartAsync({});
        ASSERT_TRUE(start.IsCompletedSuccessfully());
        EXPECT_EQ(program.Journal, Journal{"=> SignedOut"});
        EXPECT_EQ(program.Main->Attempts, 0);
    }
}

TEST(AuthenticationServiceCollectionTest, AFailedAutomaticSignInStopsTheLoopAndIsNotRetriedOnADevice) {
    AuthProgram program;
    program.Remembered();
    program.Main->Outcomes = {Outcome::FailResponse};
    auto start = program.Collection->StartAsync({});
    ASSERT_TRUE(start.IsCompletedSuccessfully());
    // A failed automatic attempt publishes no sign-in-failed event, unlike a failed password
    // sign-in; the state goes from LoadingSession straight to SignedOut.
    EXPECT_EQ(program.Journal, (Journal{"=> LoadingSession", "Cognito signing in (auto)", "=> SignedOut"}));
    EXPECT_EQ(program.Dependant->Attempts, 0);
    // The text must match the logged message to the character, including the space before the
    // comma.
    EXPECT_EQ(
        program.Log.Count(Platform::Log::LogType::Log, "Auto login to Cognito failed , cancellation requested False"),
        1u);
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Log, "Cognito is authorized: False"), 1u);
    // A long run of frames must bring no second attempt. The engine is not in batch mode here, as
    // AuthProgram's server argument defaults to false.
    program.Engine().Steps(500, 1.0);
    EXPECT_EQ(program.Main->Attempts, 1);
}

TEST(AuthenticationServiceCollectionTest, TheFinalCheckNamesEachServiceWhenOneIsNotAuthorised) {
    AuthProgram program;
    program.Remembered();
    program.Dependant->Outcomes = {Outcome::FailWithEvent};
    auto start = program.Collection->StartAsync({});
    ASSERT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_EQ(program.Collection->GameAuthState(), GameAuthState::SignedOut);
    EXPECT_TRUE(program.Main->IsAuthorized());
    const auto lines = program.Log.Messages();
    const auto cognito = std::find(lines.begin(), lines.end(), "Cognito is authorized: True");
    ASSERT_NE(cognito, lines.end());
    // Guards the next read: the Cognito line could be the last one logged. The check writes one
    // line for each service, in the order they were registered.
    ASSERT_NE(cognito + 1, lines.end());
    EXPECT_EQ(*(cognito + 1), "GameServices is authorized: False");
}

TEST(AuthenticationServiceCollectionTest, ACancelledDependantOfTheAutomaticSignInEndsCancelled) {
    AuthProgram program;
    program.Remembered();
    program.Dependant->Outcomes = {Outcome::WaitForToken};
    Platform::Async::CancellationTokenSource cancel;
    // Called on the service and not through StartAsync, so the test holds the token. Cognito
    // succeeds at once, and the login then hangs on the dependant, which waits on the frame loop.
    auto login = program.Main->AutoLoginAsync(cancel.Token());
    program.Engine().Steps(3);
    ASSERT_FALSE(login.IsCompleted());
    cancel.Cancel();
    // The wait runs on the frame loop, so the engine is stepped once after the cancellation before
    // the result is read.
    program.Engine().Step();
    ASSERT_TRUE(login.IsCompleted());
    // The dependant's wait raises on cancellation, but the caller receives a cancelled response
    // and no exception.
    EXPECT_TRUE(login.GetResult().Cancelled());
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Log, "login dependencies cancelled"), 1u);
}

TEST(AuthenticationServiceCollectionTest, RepeatedSignedInEventsPublishSignedInOnce) {
    AuthProgram program;
    program.Remembered();
    auto start = program.Collection->StartAsync({});
    // Signs the dependant in again while everything is signed in, which raises one more signed-in
    // event; the scripted step accepts any token. Cognito's automatic login below finds itself
    // authorised and skips its own step.
    auto again = program.Dependant->LoginUsingDependencyTokenAsync(FederatedProvider::None, "t", {});
    auto more = program.Main->AutoLoginAsync({});
    EXPECT_EQ(std::count(program.Journal.begin(), program.Journal.end(), "=> SignedIn"), 1);
}

TEST(AuthenticationServiceCollectionTest, AnswersForTheSignInAsAWhole) {
    AuthProgram program;
    std::shared_ptr<IAuthenticationService> found;
    EXPECT_TRUE(program.Collection->TryGetService("GameServices", found));
    EXPECT_EQ(found, program.Dependant);
    // The id is matched with its exact case, and a miss clears the output, which still held the
    // service found above.
    EXPECT_FALSE(program.Collection->TryGetService("gameservices", found));
    EXPECT_EQ(found, nullptr);
    // The answer runs opposite to DependsOn: it lists the services that depend on the one named.
    // GameServices depends on Cognito, so Cognito's list holds it and its own is empty.
    EXPECT_EQ(program.Collection->GetServiceDependencies("Cognito"),
              std::vector<std::shared_ptr<IAuthenticationService>>{program.Dependant});
    EXPECT_TRUE(program.Collection->GetServiceDependencies("GameServices").empty());
    EXPECT_EQ(program.Collection->GetMainAuthService(), program.Main);
    EXPECT_EQ(program.Collection->GetGraphQLAuthService(), program.Main);

    // Filled beforehand to show that a failed lookup resets the output and does not leave the old
    // value.
    std::optional<std::string> playerId = "stale";
    EXPECT_FALSE(program.Collection->TryGetPlayerId(playerId));
    EXPECT_EQ(playerId, std::nullopt);
    // Set on the dependant's user alone; Cognito's user has no player id, so the collection must
    // look beyond the main service.
    program.Dependant->User->PlayerId = "player-7";
    auto login = program.Main->LoginWithEmailPasswordAsync("a@b.c", "pw", {});
    EXPECT_TRUE(program.Collection->TryGetPlayerId(playerId));
    EXPECT_EQ(playerId, "player-7");
}

TEST(AuthenticationServiceCollectionTest, FederatedProviderSettingsAreFoundOrNamedMissing) {
    auto settings = std::make_shared<AuthenticationConfig>();
    {
        AuthProgram program(false, settings);
        // EXPECT_THROW checks the type only, so the inner catch compares the message and raises
        // the exception again for the outer check.
        EXPECT_THROW(
            {
                try {
                    program.Main->GetProviderConfig(FederatedProvider::Apple);
                } catch (const std::invalid_argument& error) {
                    EXPECT_STREQ(error.what(), "No federated providers are configured.");
                    throw;
                }
            },
            std::invalid_argument);
    }
    // With one provider present, a lookup for another must give the second message, which tells a
    // missing entry from an empty list.
    settings->FederatedProviders.push_back(
        FederatedProviderConfig{FederatedProvider::Google, "Google", "g", "", "", {}});
    AuthProgram program(false, settings);
    EXPECT_EQ(program.Main->GetProviderConfig(FederatedProvider::Google).ProviderName, "Google");
    try {
        program.Main->GetProviderConfig(FederatedProvider::Apple);
        // Without this line the test would also pass if the call returned normally.
        ADD_FAILURE() << "no Apple entry";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Federated provider is not configured.");
    }
}

}  // namespace
}  // namespace Game::Auth::Testing
