/*
 * Runs the life of a multiplayer session through the services of a test container, with a session
 * server, recording fakes and an engine that is stepped by hand. A typical test builds the
 * container, starts a server, announces the local entities, joins, and steps the engine until the
 * effect can be read. Results come from the returned output and from what the fixture gathers,
 * such as states, tickets, restarts, error codes and live bootstrappers. Order matters: hosting
 * settings and latency are set before Build, and a join that is to succeed needs its server
 * running first. Case tables hold the inputs and expected codes of the parameterised tests.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Time.h"
#include "game/multiplayer/Session/LocalClientJoinWorldStateProvider.h"
#include "game/multiplayer/api/IMultiplayerSessionServices.h"
#include "game/multiplayer/api/INetworkRunnerBootstrapper.h"
#include "game/multiplayer/api/MultiplayerErrorCodes.h"
#include "game/multiplayer/tests/SessionJoinFixture.h"

namespace Game::Multiplayer {
namespace {

using Platform::Net::SessionShutdownReason;
using State = JoinGameWorldState;
using Testing::SessionJoinFixture;

// ---- the join of a player --------------------------------------------------------------

class PlayerJoinTest : public SessionJoinFixture {};

TEST_F(PlayerJoinTest, APlayerJoinsBySessionNameWithATicketAndAnnouncesEachStep) {
    // Each entry of the list is one start attempt and its value the wait in milliseconds after
    // that attempt fails. A single 0 therefore means one attempt without a wait, which is why
    // exactly one bootstrapper is expected at the end.
    Build({0});
    StartServer();
    auto matchInfo = Container->Resolve<IMultiplayerMatchInfoProvider>();
    EXPECT_EQ(matchInfo->MatchId(), std::nullopt) << "no match before the first join";
    // Announced before the wait starts: it still counts.
    AnnounceLocalEntities();

    const auto joined = Join();

    ASSERT_TRUE(joined.Success());
    // The whole sequence is compared, so a repeated or additional state fails the test just as a
    // missing one does.
    EXPECT_EQ(StateSequence(),
              (std::vector<State>{State::PollingForMatchmakerTicket, State::StartingNetworkGame, State::Joined}));
    EXPECT_EQ(States.back().MatchId, SessionName);
    EXPECT_EQ(matchInfo->MatchId(), SessionName);
    // Sizes are asserted rather than expected wherever an element is read next: a failed ASSERT
    // leaves the test, while a failed EXPECT would go on and index an empty list.
    ASSERT_EQ(Tickets->Issued.size(), 1u);
    EXPECT_EQ(Tickets->Issued[0].second, SessionName) << "the ticket is for the session it dials";
    ASSERT_EQ(Admission->Requests.size(), 1u);
    EXPECT_EQ(Admission->Requests[0].Ticket, "ticket-1") << "and travels as the connection token";
    EXPECT_EQ(Server->ActivePlayers().size(), 1u);
    ASSERT_NE(Starter->CurrentRunner(), nullptr);
    EXPECT_TRUE(Starter->CurrentRunner()->IsClient());
    // Compares addresses: the spawner must have been given the very runner that the starter holds
    // as current, and that one alone.
    EXPECT_EQ(Spawner->Runners, (std::vector<Platform::Net::NetworkRunner*>{Starter->CurrentRunner()}));
    EXPECT_EQ(Statuses, (std::vector<ConnectionStatus>{ConnectionStatus::Connected}))
        << "a client hears joins without connect requests";
    EXPECT_EQ(BootstrappersMade, 1);
}

TEST_F(PlayerJoinTest, AReloadDuringASessionShutsTheOldOneDownFirstAndAsksForNoReload) {
    Build({0});
    Auth->SignIn();
    // A restart carries the loading context, as SessionEndTest shows. Setting one up here means
    // that an empty Restarts below cannot be put down to a missing context.
    LoadingContext->InitializeContext("student-ada");
    StartServer();
    AnnounceLocalEntities();
    ASSERT_TRUE(Join().Success());
    // A handle is kept instead of the runner's pointer because the second join replaces the
    // current runner, and the question is asked about the first one while that happens.
    const Platform::Net::NetworkRunnerHandle first = Starter->CurrentRunner()->Handle();
    // Starts as true so that the test also fails if the hook below never runs.
    bool firstRanAtNextAttempt = true;
    // Installed after the first join, so it fires for the second join's bootstrapper. It samples
    // the old runner at that moment; a look after the join could not tell which of the two came
    // first.
    OnBootstrapperMade = [&] { firstRanAtNextAttempt = first.IsRunning(); };

    ASSERT_TRUE(Join().Success());
    // Gives a late report about the first session's end the time to show up in Restarts before
    // that list is checked.
    Engine->Steps(5);

    EXPECT_FALSE(firstRanAtNextAttempt) << "the old session ends before the new one starts";
    EXPECT_TRUE(Restarts.empty()) << "its end is no lost connection";
    EXPECT_EQ(LiveBootstrappers(), 1) << "the old bootstrapper went with its session";
    // Polled rather than read once, since the server may need some steps to notice that the old
    // connection has gone. Until then it could still count two players.
    EXPECT_TRUE(Engine->StepUntil([&] { return Server->ActivePlayers().size() == 1; }, 200))
        << "one character of the player in the world";
}

TEST_F(PlayerJoinTest, AJoinCancelledAfterItsSessionStartedEndsThatSession) {
    Build({0});
    StartServer();
    Platform::Async::CancellationTokenSource cancel;
    // No local entities: the join waits for them, with its session running.
    auto joining = StartJoin(cancel.Token());
    // One active player on the server proves that the session runs while the join itself is still
    // pending, so the cancel below hits the join between its start and its completion.
    ASSERT_TRUE(Engine->StepUntil([&] { return Server->ActivePlayers().size() == 1; }, 500));
    cancel.Cancel();
    const auto output = Await(std::move(joining));

    EXPECT_FALSE(output.Success());
    // A cancelled join ends in Failed, unlike the exhausted start attempts and the matchmaking
    // failures further down, which report their code without that state.
    EXPECT_EQ(StateSequence().back(), State::Failed);
    EXPECT_TRUE(Engine->StepUntil([&] { return Server->ActivePlayers().empty(); }, 500))
        << "no session of a failed join stays behind";
    // The server can see the player leave before the client's objects are gone, so two more steps
    // pass before the bootstrappers are counted.
    Engine->Steps(2);
    EXPECT_EQ(LiveBootstrappers(), 0);
}

// ---- start attempts --------------------------------------------------------------------

struct AttemptsCase {
    // Becomes the last part of the generated test name, so GoogleTest needs it to be unique within
    // the table and free of spaces and punctuation. The same holds for the other case tables.
    const char* Name;
    // Milliseconds to wait after each failed attempt; the length of the list sets the number of
    // attempts. An empty list makes none at all and still has to end in the same error code.
    std::vector<std::int32_t> Intervals;
    int Attempts;
    // Lower bound in engine time, in seconds. For {100, 200, 300} it is 0.1 + 0.2 + 0.3 = 0.6;
    // without the wait after the last failure just 0.3 would pass.
    double MinimumSeconds;
};

// The fixture is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface. Deriving from TestWithParam as well would bring in the Test base class a
// second time.
class StartAttemptsTest : public SessionJoinFixture, public ::testing::WithParamInterface<AttemptsCase> {};

TEST_P(StartAttemptsTest, EachAttemptHasItsOwnBootstrapperAndEveryFailureItsWaitBefore3018) {
    const AttemptsCase& c = GetParam();
    Build(c.Intervals);  // no session of the name is listed: every start is refused
    // Measured on the engine's clock, which moves as the engine is stepped, so the waits do not
    // cost the same real time and the bound does not hang on the machine's speed.
    const double started = Platform::Engine::Time::GameTimeAsDouble();

    const auto output = Join();
    const double elapsed = Platform::Engine::Time::GameTimeAsDouble() - started;
    // Lets the destruction of the last attempt's object take effect before live bootstrappers are
    // counted.
    Engine->Steps(2);

    EXPECT_EQ(CodeOf(output), MultiplayerErrorCodes::FailedToFullyBootstrapNetworkRunner);
    EXPECT_EQ(BootstrappersMade, c.Attempts);
    EXPECT_EQ(LiveBootstrappers(), 0) << "each failed attempt's object is destroyed";
    EXPECT_GE(elapsed, c.MinimumSeconds) << "the last failure waits too";
    for (const auto& state : States) EXPECT_NE(state.State, State::Failed) << "3018 is no Failed state";
}

INSTANTIATE_TEST_SUITE_P(Intervals, StartAttemptsTest,
                         ::testing::Values(AttemptsCase{"None", {}, 0, 0.0},
                                           AttemptsCase{"Three", {100, 200, 300}, 3, 0.6}),
                         [](const auto& test) { return std::string(test.param.Name); });

struct RefusalCase {
    const char* Name;
    bool ServerFull;
    // The reason the start is refused with; the expected error code is computed from it by
    // ShutdownReasonStartError.
    SessionShutdownReason Reason;
};

class RefusedStartTest : public SessionJoinFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedStartTest, ARefusedStartAnswers3050PlusItsReasonWithTheLayersMessage) {
    Build({0});
    // Room for one player, taken by ben, makes the next start fail as full. In the other case no
    // server is started, so the name cannot be found.
    if (GetParam().ServerFull) {
        StartServer(1);
        ASSERT_TRUE(ConnectOther("ben", {"sub-ben", "student-ben", "user-ben", "player-ben"}).Ok);
    }
    // Uses the bootstrapper directly instead of Join. After its attempts Join answers with
    // FailedToFullyBootstrapNetworkRunner, which would hide the code of the single refusal that is
    // checked here.
    auto bootstrapper = Container->Resolve<INetworkRunnerBootstrapper>();
    const auto result = Await(bootstrapper->BootstrapNetworkRunnerAsync(SessionName, {}));
    // Comes before the assertions, because a failed ASSERT returns at once and would skip the
    // cleanup. The result is already held in a local by then.
    bootstrapper->DestroyBootstrapper();

    ASSERT_FALSE(result.Success());
    EXPECT_EQ(result.Exception()->HResult(), MultiplayerErrorCodes::ShutdownReasonStartError(GetParam().Reason));
    EXPECT_NE(std::string(result.Exception()->what()), "");
}

INSTANTIATE_TEST_SUITE_P(Reasons, RefusedStartTest,
                         ::testing::Values(RefusalCase{"NoSuchSession", false, SessionShutdownReason::GameNotFound},
                                           RefusalCase{"Full", true, SessionShutdownReason::GameIsFull}),
                         [](const auto& test) { return std::string(test.param.Name); });

// ---- the end of a player's session -----------------------------------------------------

struct SessionEndCase {
    const char* Name;
    // True: the student's newer connection replaces this one; else the server closes.
    bool Replaced;
    // Number of context reloads expected. In the table each ending gives either one reload and no
    // error or one error and no reload, so a lost connection and a replaced one cannot be mixed
    // up.
    std::size_t Restarts;
    std::vector<int> Errors;
};

class SessionEndTest : public SessionJoinFixture, public ::testing::WithParamInterface<SessionEndCase> {};

TEST_P(SessionEndTest, ALostConnectionReloadsTheContextButAReplacedOneEndsIn3054) {
    const SessionEndCase& c = GetParam();
    Build({0});
    Auth->SignIn();
    LoadingContext->InitializeContext("student-ada");
    StartServer();
    AnnounceLocalEntities();
    ASSERT_TRUE(Join().Success());

    if (c.Replaced) {
        // Connects with NextIdentity, the fixture's own player, where other tests pass ben's
        // identity. The server therefore sees the same student twice and not a second player.
        ASSERT_TRUE(ConnectOther("ada-again", NextIdentity).Ok);
    } else {
        Server->Shutdown();
    }
    // Stops at whichever outcome comes first, without asserting that one came; the comparisons
    // below do that. The three steps after it leave room for a wrong second outcome and for the
    // bootstrapper to go.
    Engine->StepUntil([&] { return !Restarts.empty() || !ErrorCodes.empty(); }, 300);
    Engine->Steps(3);

    EXPECT_EQ(Restarts.size(), c.Restarts);
    if (!Restarts.empty()) {
        EXPECT_EQ(Restarts[0].StudentId(), "student-ada") << "the same context";
    }
    EXPECT_EQ(ErrorCodes, c.Errors);
    EXPECT_EQ(LiveBootstrappers(), 0) << "the bootstrapper of the ended session destroys itself";
}

INSTANTIATE_TEST_SUITE_P(Endings, SessionEndTest,
                         ::testing::Values(SessionEndCase{"ServerCloses", false, 1, {}},
                                           SessionEndCase{"ReplacedByNewerConnection", true, 0, {3054}}),
                         [](const auto& test) { return std::string(test.param.Name); });

// ---- a dedicated server ----------------------------------------------------------------

class DedicatedServerTest : public SessionJoinFixture {
protected:
    // The true and the command line arguments make this a server build. The session name is read
    // back as the match id after the join, with no ticket or matchmaker involved.
    void BuildServer() { Build({0}, true, {"-dedicatedServer", "-sessionName", "ServerSession", "-maxPlayers", "4"}); }
};

TEST_F(DedicatedServerTest, JoinsWithoutACharacterAndTracksEachPlayersCheckedId) {
    BuildServer();
    std::vector<PendingNetworkPlayerAddedEventArgs> pending;
    std::vector<NetworkPlayerLeftEventArgs> left;
    std::vector<UpdateBackfillEventArgs> backfills;
    // Declared after the three vectors that its handlers write to. Locals are destroyed in reverse
    // order, so the subscriptions end before the vectors even when an ASSERT leaves the test
    // early.
    auto bag = std::make_unique<Platform::Bus::SubscriptionBag>();
    bag->Add(Container->Resolve<Platform::Bus::ISubscriber<PendingNetworkPlayerAddedEventArgs>>()->Subscribe(
        [&](const PendingNetworkPlayerAddedEventArgs& args) { pending.push_back(args); }));
    bag->Add(Container->Resolve<Platform::Bus::ISubscriber<NetworkPlayerLeftEventArgs>>()->Subscribe(
        [&](const NetworkPlayerLeftEventArgs& args) { left.push_back(args); }));
    bag->Add(Container->Resolve<Platform::Bus::ISubscriber<UpdateBackfillEventArgs>>()->Subscribe(
        [&](const UpdateBackfillEventArgs& args) { backfills.push_back(args); }));

    ASSERT_TRUE(Join().Success());
    // The server's first step is fetching its allocation, where a player's is polling for a
    // ticket; the other two states are the same.
    EXPECT_EQ(StateSequence(),
              (std::vector<State>{State::FetchServerAllocation, State::StartingNetworkGame, State::Joined}));
    EXPECT_EQ(States.back().MatchId, "ServerSession");
    EXPECT_TRUE(Tickets->Issued.empty()) << "a server issues no ticket";

    ASSERT_TRUE(ConnectOther("ben", {"sub-ben", "student-ben", "user-ben", "player-ben"}, "ServerSession").Ok);
    ASSERT_TRUE(Engine->StepUntil([&] { return !pending.empty(); }, 200));
    EXPECT_EQ(pending[0].UserId, "player-ben") << "the id of the ticket's player";
    // The server hears the connect request before the join and so reports both steps, where a
    // client reports Connected alone.
    EXPECT_EQ(Statuses, (std::vector<ConnectionStatus>{ConnectionStatus::Connecting, ConnectionStatus::Connected}));
    // No local entities were announced in this test, and Joined holds a single entry after ben's
    // arrival: the server itself is not among the players that get a character.
    ASSERT_EQ(Spawner->Joined.size(), 1u);

    // 110 steps of 0.1 seconds let 11 seconds pass, since a backfill update is not expected right
    // after the player's arrival. The last update is the one compared, so earlier ones may hold
    // other lists.
    Engine->Steps(110, 0.1);
    ASSERT_FALSE(backfills.empty());
    EXPECT_EQ(backfills.back().PlayerIds, (std::vector<std::string>{"player-ben"}));

    Others[0]->Shutdown();
    ASSERT_TRUE(Engine->StepUntil([&] { return !left.empty(); }, 200));
    EXPECT_EQ(left[0].UserId, "player-ben");
    // Whole lists are compared: the player who left must be the one who joined, with no further
    // entry on either side.
    EXPECT_EQ(Spawner->Left, Spawner->Joined);
    bag.reset();
}

struct ServerEndCase {
    const char* Name;
    // Whether Quit(0) is called before the session ends.
    bool StopAsked;
    int ExitCode;
};

// Deriving from DedicatedServerTest brings in BuildServer but not its tests: GoogleTest registers
// a test for the suite it is written in.
class DedicatedServerEndTest : public DedicatedServerTest, public ::testing::WithParamInterface<ServerEndCase> {};

TEST_P(DedicatedServerEndTest, AServerWhoseSessionEndsExitsWithCode1UnlessItsStopWasAsked) {
    BuildServer();
    ASSERT_TRUE(Join().Success());
    // Must come before the sign-out. The exit code is settled when the session ends, and an
    // earlier request with code 0 has to survive that end instead of turning into 1.
    if (GetParam().StopAsked) Platform::Engine::Application::Quit(0);

    // Its account signs out: the session is left.
    Container->Resolve<Platform::Bus::IPublisher<Game::Auth::GameAuthStateChangeEventArgs>>()->Publish(
        {Game::Auth::GameAuthState::SignedOut});

    // No engine step lies between the publishing and these checks, so the quit has to be requested
    // while the sign-out is being handled.
    EXPECT_TRUE(Platform::Engine::Application::IsQuitRequested());
    EXPECT_EQ(Platform::Engine::Application::ExitCode(), GetParam().ExitCode);
    // A server whose session ended leaves the process and does not reload its context as a
    // player's client does.
    EXPECT_TRUE(Restarts.empty());
}

INSTANTIATE_TEST_SUITE_P(Endings, DedicatedServerEndTest,
                         ::testing::Values(ServerEndCase{"SessionLost", false, 1}, ServerEndCase{"StopAsked", true, 0}),
                         [](const auto& test) { return std::string(test.param.Name); });

// ---- the local join wait ---------------------------------------------------------------

enum class WaitOutcome { Fulfilled, TimedOut, Cancelled };

struct WaitCase {
    const char* Name;
    // Spawn (+) and despawn (-) of the character (c) and of bases (a: the last session's,
    // b: this one's), and a game state other than GameReady (!), in order, before the wait.
    std::vector<std::string> Script;
    WaitOutcome Outcome;
};

class LocalJoinWaitTest : public SessionJoinFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(LocalJoinWaitTest, OnlyTheHeldSpawnsOfThisLoadEndTheWait) {
    Build({0});
    auto provider = Container->Resolve<ILocalClientJoinWorldProvider>();
    auto spawns = Container->Resolve<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>>();
    auto states = Container->Resolve<Platform::Bus::IPublisher<Game::Startup::GameLoadStateChangeEventArgs>>();
    Platform::Engine::Scene& scene = *Engine->Get().Scenes().GetActiveScene();
    // The order is relied on by the index in run below: 0 is the character, 1 the last session's
    // base and 2 this session's.
    Platform::Engine::GameObject* objects[] = {&scene.CreateGameObject("c"), &scene.CreateGameObject("a"),
                                               &scene.CreateGameObject("b")};
    using Type = Game::World::EntitySpawnEventType;
    // Turns one script step into an event. For example, "-a" has '-' in place 0, giving DeSpawned,
    // and 'a' in place 1, giving objects[1], and goes out as a tower base event.
    auto run = [&](const std::string& step) {
        // Handled first because it has no second character. Further down it would be taken for a
        // despawn of base b.
        if (step == "!") {
            states->Publish(Game::Startup::GameLoadErrorEventArgs("error", 1));
            return;
        }
        const Type type = step[0] == '+' ? Type::Spawned : Type::DeSpawned;
        const char which = step[1];
        Platform::Engine::GameObject* object = objects[which == 'c' ? 0 : which == 'a' ? 1 : 2];
        if (which == 'c') {
            // The true marks the event as the local player's own, here and for the bases. Bases a
            // and b differ by their object alone, which is what lets the late despawn of a be told
            // from one of b.
            spawns->Publish(Game::World::PlayerSpawnEventArgs(object, true, type));
        } else {
            spawns->Publish(Game::Tower::TowerBaseSpawnEventArgs(object, true, type));
        }
    };
    Platform::Async::CancellationTokenSource cancel;
    // Heard before the wait starts, each in its own frame: the wait reads what they left.
    for (const std::string& step : GetParam().Script) {
        run(step);
        Engine->Step();
    }
    auto waiting = provider->FullfillAsync({}, cancel.Token());
    // Cancelled after the wait has begun. The script of this case spawns the character without a
    // base, so the wait cannot have been fulfilled already.
    if (GetParam().Outcome == WaitOutcome::Cancelled) cancel.Cancel();
    Engine->Steps(3);
    // Fulfilled and cancelled waits should be over after the three steps. Whatever is left gets
    // 650 steps of 0.1 seconds, 65 seconds in all, to run into its timeout.
    if (!waiting.IsCompleted()) Engine->Steps(650, 0.1);
    // A result may be read only from a completed task, hence the ASSERT in front of GetResult.
    ASSERT_TRUE(waiting.IsCompleted());
    const auto result = waiting.GetResult();
    switch (GetParam().Outcome) {
        case WaitOutcome::Fulfilled:
            EXPECT_TRUE(result.Success());
            break;
        case WaitOutcome::TimedOut:
            ASSERT_FALSE(result.Success());
            EXPECT_EQ(result.Exception()->HResult(), MultiplayerErrorCodes::SpawnTimeOutExceptionErrorCode);
            EXPECT_STREQ(result.Exception()->what(), "Spawn timed out");
            break;
        case WaitOutcome::Cancelled:
            ASSERT_FALSE(result.Success());
            EXPECT_EQ(result.Exception()->HResult(), 1009);
            break;
    }
}

// The two base despawn cases belong together. In "+a +c +b -a" the held base is b by the time a
// goes, so the wait is fulfilled; in "+c +b -b" the held one itself goes and the wait times out.
INSTANTIATE_TEST_SUITE_P(
    Scripts, LocalJoinWaitTest,
    ::testing::Values(WaitCase{"BothSpawned", {"+c", "+b"}, WaitOutcome::Fulfilled},
                      WaitCase{"DespawnsAreNoSpawns", {"-c", "-b"}, WaitOutcome::TimedOut},
                      WaitCase{"AStateOtherThanReadyClearsThem", {"+c", "+b", "!"}, WaitOutcome::TimedOut},
                      WaitCase{"ALateDespawnOfTheLastSessionsBase", {"+a", "+c", "+b", "-a"}, WaitOutcome::Fulfilled},
                      WaitCase{"TheHeldBasesDespawnCounts", {"+c", "+b", "-b"}, WaitOutcome::TimedOut},
                      WaitCase{"Cancelled", {"+c"}, WaitOutcome::Cancelled}),
    [](const auto& test) { return std::string(test.param.Name); });

// ---- a friend's match ------------------------------------------------------------------

class FriendMatchTest : public SessionJoinFixture {};

TEST_F(FriendMatchTest, MovingToAFriendsMatchRecordsItAndReloadsAfterTheSessionEnds) {
    Build({0});
    Auth->SignIn();
    LoadingContext->InitializeContext("student-ada");
    auto disconnection = Container->Resolve<IMultiplayerDisconnectionService>();
    // Without a session there is nothing to leave, and the service has to answer with a failure
    // rather than wait for an end that cannot come.
    const auto early = Await(disconnection->DisconnectAsync());
    EXPECT_FALSE(early.Success()) << "no session yet";
    StartServer();
    AnnounceLocalEntities();
    ASSERT_TRUE(Join().Success());
    auto matchInfo = Container->Resolve<IMultiplayerMatchInfoProvider>();

    const auto moved = Await(Container->Resolve<IMultiplayerMatchJoinService>()->StartMatchJoinAsync("0af3c9"));
    // The move may be answered before the reload is requested, so the restart is awaited
    // separately and its count asserted below.
    Engine->StepUntil([&] { return !Restarts.empty(); }, 200);

    EXPECT_TRUE(moved.Success());
    ASSERT_EQ(Restarts.size(), 1u);
    EXPECT_TRUE(Restarts[0].JoinGivenMatch());
    EXPECT_EQ(Restarts[0].MatchId(), "0af3c9");
    EXPECT_EQ(matchInfo->MatchId(), SessionName) << "the match changes only when the reload joins";
}

struct MatchIdCase {
    const char* Name;
    std::string MatchId;
    // False swaps in a user without a student id. The match id of that case is a valid one, so the
    // refusal must come from the user.
    bool StudentSignedIn;
    const char* Error;
};

class FriendMatchRefusalTest : public SessionJoinFixture, public ::testing::WithParamInterface<MatchIdCase> {};

TEST_P(FriendMatchRefusalTest, ARefusedMoveLeavesTheContextUnchanged) {
    Build({0});
    LoadingContext->InitializeContext("student-ada");
    // Replaces the user after the context was initialised, so the context still names a student
    // while the signed-in user has none.
    if (!GetParam().StudentSignedIn) AuthService->User = std::make_shared<Game::Auth::Testing::FakeAuthUser>();

    const auto moved =
        Await(Container->Resolve<IMultiplayerMatchJoinService>()->StartMatchJoinAsync(GetParam().MatchId));

    ASSERT_FALSE(moved.Success());
    // The failure is held as an exception pointer, whose message can be read only by throwing it
    // again. The ASSERT above ensures that there is a failure to throw.
    try {
        std::rethrow_exception(moved.Exception());
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), GetParam().Error);
    }
    EXPECT_FALSE(LoadingContext->GameLoadingContext()->JoinGivenMatch());
}

// Each case breaks one rule. The 65 letters are characters a valid id may contain, so length alone
// can refuse them; "ab/../cd" is short enough and fails by its form.
INSTANTIATE_TEST_SUITE_P(Cases, FriendMatchRefusalTest,
                         ::testing::Values(MatchIdCase{"Empty", "", true, "Invalid match id"},
                                           MatchIdCase{"TooLong", std::string(65, 'a'), true, "Invalid match id"},
                                           MatchIdCase{"NotTheMatchmakersForm", "ab/../cd", true, "Invalid match id"},
                                           MatchIdCase{"NoStudent", "0af3c9", false, "Invalid current user"}),
                         [](const auto& test) { return std::string(test.param.Name); });

struct GivenMatchCase {
    const char* Name;
    std::string MatchId;
    int Code;
};

class GivenMatchTest : public SessionJoinFixture, public ::testing::WithParamInterface<GivenMatchCase> {};

// No server is started, so even a well-formed id fails at the network start. "a b" and the empty
// id end earlier with the ticket status code, and all three must clear the given match.
TEST_P(GivenMatchTest, AFailedJoinOfTheGivenMatchDropsItFromTheContext) {
    ClientConfiguration.UseServerHosting = true;
    ClientConfiguration.UseMatchMaking = true;
    Build({0});
    LoadingContext->InitializeContext("student-ada");
    LoadingContext->UpdateToJoinGivenMatch(GetParam().MatchId);

    const auto output = Join();

    EXPECT_EQ(CodeOf(output), GetParam().Code);
    ASSERT_TRUE(LoadingContext->GameLoadingContext());
    EXPECT_FALSE(LoadingContext->GameLoadingContext()->JoinGivenMatch()) << "later loads find their own match";
    // Dropping the match must not throw the whole context away: the student stays, so a later load
    // can go on from it.
    EXPECT_EQ(LoadingContext->GameLoadingContext()->StudentId(), "student-ada");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GivenMatchTest,
    ::testing::Values(GivenMatchCase{"Ended", "0af3c9", MultiplayerErrorCodes::FailedToFullyBootstrapNetworkRunner},
                      GivenMatchCase{"Malformed", "a b",
                                     MultiplayerErrorCodes::HostingPollTicketFailedToDetermineTicketStatusErrorCode},
                      GivenMatchCase{"Empty", "",
                                     MultiplayerErrorCodes::HostingPollTicketFailedToDetermineTicketStatusErrorCode}),
    [](const auto& test) { return std::string(test.param.Name); });

// ---- matchmaking -----------------------------------------------------------------------

struct MatchmakingCase {
    const char* Name;
    Platform::Services::MatchmakerAssignmentStatus Status;
    std::string MatchId;
    int Code;
    // The session the player then dials; empty: none.
    std::string Dialled;
};

class MatchmakingJoinTest : public SessionJoinFixture, public ::testing::WithParamInterface<MatchmakingCase> {};

TEST_P(MatchmakingJoinTest, TheTicketsMatchNamesTheSessionAndAFailureKeepsItsOwnCodeWithoutFailed) {
    ClientConfiguration.UseServerHosting = true;
    ClientConfiguration.UseMatchMaking = true;
    Build({0});
    AuthService->User->PlayerId = "player-ada";
    // A single scripted answer with the status, message and match id of the case. The "no" is the
    // matchmaker's message and is the same in each case.
    Matchmaker->Script.push_back(
        Platform::Services::Testing::FakeMatchmaker::Step::Assignment(GetParam().Status, "no", GetParam().MatchId));

    const auto output = Join();

    EXPECT_EQ(CodeOf(output), GetParam().Code);
    // The states are searched as a whole rather than at the end, so a Failed that is followed by
    // another state would be caught too.
    for (const auto& state : States) EXPECT_NE(state.State, State::Failed);
    if (GetParam().Dialled.empty()) {
        EXPECT_TRUE(Tickets->Issued.empty()) << "no session is dialled";
    } else {
        ASSERT_EQ(Tickets->Issued.size(), 1u);
        EXPECT_EQ(Tickets->Issued[0].second, GetParam().Dialled);
    }
}

// In the Found case the id 0af3c9 becomes the session name mm-0af3c9. No server runs under that
// name, so the join still fails, but with the start's code and after its ticket was issued, which
// shows what was dialled.
INSTANTIATE_TEST_SUITE_P(
    Assignments, MatchmakingJoinTest,
    ::testing::Values(
        MatchmakingCase{"Failed", Platform::Services::MatchmakerAssignmentStatus::Failed, "",
                        MultiplayerErrorCodes::HostingPollTicketFailedErrorCode, ""},
        MatchmakingCase{"FoundWithoutAnId", Platform::Services::MatchmakerAssignmentStatus::Found, "",
                        MultiplayerErrorCodes::HostingPollTicketFailedToDetermineTicketStatusErrorCode, ""},
        MatchmakingCase{"FoundWithAMalformedId", Platform::Services::MatchmakerAssignmentStatus::Found, "0af3c9/..",
                        MultiplayerErrorCodes::HostingPollTicketFailedToDetermineTicketStatusErrorCode, ""},
        MatchmakingCase{"Found", Platform::Services::MatchmakerAssignmentStatus::Found, "0af3c9",
                        MultiplayerErrorCodes::FailedToFullyBootstrapNetworkRunner, "mm-0af3c9"}),
    [](const auto& test) { return std::string(test.param.Name); });

// ---- network quality -------------------------------------------------------------------

struct QualityCase {
    const char* Name;
    // Seconds in one direction. A round trip crosses the network twice, so 0.4 gives 800 ms, above
    // the 500 ms limit, and 0.0 stays below it.
    double OneWayLatency;
    bool Warned;
};

class NetworkQualityTest : public SessionJoinFixture, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(NetworkQualityTest, ARoundTripAbove500MsForMoreThan2SecondsWarnsOnce) {
    Conditions.LatencySeconds = GetParam().OneWayLatency;
    Build({0});
    StartServer();
    AnnounceLocalEntities();
    ASSERT_TRUE(Join().Success());

    // 60 steps of 0.1 seconds make 6 seconds, well past the 2 seconds that the round trip has to
    // stay high.
    Engine->Steps(60, 0.1);

    const auto warnings = Notifications->OfType(Game::UI::NotificationType::Warning);
    EXPECT_EQ(!warnings.empty(), GetParam().Warned);
    if (!warnings.empty()) {
        EXPECT_TRUE(Game::UI::HasFlag(warnings[0].Flags, Game::UI::NotificationFlags::AutoDismiss));
    }
}

INSTANTIATE_TEST_SUITE_P(Latencies, NetworkQualityTest,
                         ::testing::Values(QualityCase{"Low", 0.0, false}, QualityCase{"High", 0.4, true}),
                         [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace Game::Multiplayer
