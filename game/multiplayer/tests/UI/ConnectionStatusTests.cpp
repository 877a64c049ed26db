/*
 * Tests what the player sees of the connection to the game server: the notices for join states,
 * the retry countdown, the disconnect popup and the player count. Build puts the real UI content
 * on a canvas and injects it from a container of fakes; the helpers publish the messages that
 * drive it, and the fakes record what was shown. Each test has to call Build first, because the
 * helpers resolve their publishers from its container. Time moves only when the engine is stepped,
 * so the countdown can be checked to a tenth of a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/multiplayer/UI/ConnectionStatusContent.h"
#include "game/multiplayer/UI/GameServerConnectionStatusUI.h"
#include "game/multiplayer/UI/PlayerCountDisplay.h"
#include "game/multiplayer/api/ConnectionStatusEventArgs.h"
#include "game/multiplayer/api/GameServerInfo.h"
#include "game/multiplayer/api/JoinGameWorldStateEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadingContextService.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/ui/api/testing/FakeLoadingPopup.h"
#include "game/ui/api/testing/RecordingNotifications.h"

namespace Game::Multiplayer {
namespace {

using Game::Auth::GameAuthState;
using Game::Startup::GameState;
using Strings = std::vector<std::string>;

// The module's texts as the content ships them.
std::shared_ptr<MultiplayerLocalizationDatabase> Texts() {
    // The tests compare with these words literally, and Waits knows the countdown by the start of
    // its message, so a text changed here has to be changed there too.
    auto texts = std::make_shared<MultiplayerLocalizationDatabase>();
    texts->ConnectToGameServerMessage.defaultValue = "Connecting to the game server...";
    texts->GameServerConnectedMessage.defaultValue = "Connected!";
    texts->DisconnectedMessage.defaultValue = "You were disconnected from the game server.";
    // The placeholder takes the seconds left: 25 gives "Trying again in 25 seconds...".
    texts->WaitMessage.defaultValue = "Trying again in {0} seconds...";
    texts->JoinGivenMatchMessage.defaultValue = "Joining your friend's world...";
    return texts;
}

// The UI scene's share on a stepped engine, with the services it shows through and the
// brokers of the multiplayer module (or, for single player, without them).
class ConnectionStatusTest : public ::testing::Test {
protected:
    // Called by each test instead of a common set-up, because single player needs other
    // registrations. Without multiplayer there are no brokers for join states, connection status
    // and server information, so Join, Disconnect and ServerInfo cannot be used then.
    void Build(bool multiplayer = true) {
        engine.Get().Scenes().RegisterScene("UI", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("UI");
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Auth::GameAuthStateChangeEventArgs>(builder, bus);
        if (multiplayer) {
            Platform::Bus::RegisterMessageBroker<JoinGameWorldStateEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<ConnectionStatusEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<ServerInfoChangeEventArgs>(builder, bus);
            builder.RegisterInstance(Texts());
            builder.RegisterInstance(retry);
        }
        builder.RegisterInstance(state).As<Game::Startup::IStateContainer>();
        builder.RegisterInstance(auth).As<Game::Auth::IGameAuthStateContainer>();
        builder.RegisterInstance(popup).As<Game::UI::ILoadingPopup>();
        builder.RegisterInstance(notifications).As<Game::UI::INotificationService>();
        builder.RegisterInstance(context).As<Game::Startup::IGameLoadingContextService>();
        container = builder.Build();
        // The fake exists before the container, so it can get its publisher only now; sign-in
        // changes announced later go out through it.
        auth->Publisher = container->Resolve<Platform::Bus::IPublisher<Game::Auth::GameAuthStateChangeEventArgs>>();

        Platform::Ui::RectTransform& canvas = Platform::Ui::UIObjects::Create(*scene, "Canvas");
        Platform::Ui::UIObjects::Stretch(Platform::Ui::UIObjects::Create("HUD", canvas));
        root = &ConnectionStatusContent::BuildConnectionStatus(canvas);
        // Injection comes before the first frame, so the components have their services when they
        // start running.
        container->InjectGameObject(*root);
        engine.Step();
        pill = &canvas.GetTransform().Find(ConnectionStatusContent::PlayerCountPath)->GetGameObject();
        // The search includes inactive objects, since the pill is hidden until a player count
        // arrives.
        label = pill->GetComponentInChildren<Platform::Ui::Label>(true);
        // Text the display would not write itself, so finding it later proves that the label was
        // left alone.
        label->SetText("editor text");
        // The common starting point: signed in, joining a world, with a fresh context for
        // student-1. It is set after the first frame and without a message, so no notice or popup
        // comes from it.
        auth->SetStateSilently(GameAuthState::SignedIn);
        state->State = GameState::JoiningGameWorld;
        context->InitializeContext("student-1");
    }
    // The content goes while the container it was injected from still works. Both checks matter:
    // root is null if a test has destroyed the content itself, and both are null if Build was not
    // called.
    ~ConnectionStatusTest() override {
        if (root) Platform::Engine::GameObject::DestroyImmediate(*root);
        if (container) container->Dispose();
    }

    // Tests read the notices right after this call without stepping, so a handler has to show them
    // while the message is being published.
    void Join(JoinGameWorldState joinState) {
        container->Resolve<Platform::Bus::IAsyncPublisher<JoinGameWorldStateEventArgs>>()->Publish(
            std::make_shared<const JoinGameWorldStateEventArgs>(joinState), {});
    }
    // The reason "gone" must not turn up on screen: the popup's expected text comes from the text
    // database alone.
    void Disconnect() {
        container->Resolve<Platform::Bus::IAsyncPublisher<ConnectionStatusEventArgs>>()->Publish(
            std::make_shared<const ConnectionStatusEventArgs>(ConnectionStatus::Disconnected, nullptr, "gone"), {});
    }
    // The state is changed before the message goes out, so a handler that asks the state container
    // sees the same state as one that reads the arguments.
    void GameStateChanged(std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args) {
        state->State = args->GameState();
        container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>()->Publish(
            std::move(args), {});
    }
    void ServerInfo(int players) {
        container->Resolve<Platform::Bus::IPublisher<ServerInfoChangeEventArgs>>()->Publish(
            ServerInfoChangeEventArgs{GameServerInfo{"1.0.0", "", players}});
    }
    // The countdown's notices so far.
    Strings Waits() const {
        Strings waits;
        for (const auto& toast : notifications->Toasts) {
            // Searching back from position 0 matches only at the very start, so this is a prefix
            // test. It leaves out "Connected!", which lands in the same list.
            if (toast.Message.rfind("Trying again in ", 0) == 0) waits.push_back(toast.Message);
        }
        return waits;
    }
    // Steps in frames of a tenth of a second. Adding 0.5 rounds to the nearest frame, as the
    // division may come out just below a whole number: 4.9 gives 49 frames and 0.2 gives 2.
    void Seconds(double seconds) { engine.Steps(static_cast<int>(seconds / 0.1 + 0.5), 0.1); }

    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
    // With 30 and 5 seconds the countdown stays silent for 5 and then begins at 30 - 5 = 25, the
    // number the tests expect first.
    std::shared_ptr<GameServerRetryConfig> retry =
        std::make_shared<GameServerRetryConfig>(GameServerRetryConfig{30.0f, 5.0f, {}});
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<Game::Auth::Testing::FakeAuthCollection> auth =
        std::make_shared<Game::Auth::Testing::FakeAuthCollection>(
            std::make_shared<Game::Auth::Testing::FakeAuthService>());
    std::shared_ptr<Game::UI::Testing::FakeLoadingPopup> popup =
        std::make_shared<Game::UI::Testing::FakeLoadingPopup>();
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    std::shared_ptr<Game::Startup::GameLoadingContextService> context =
        std::make_shared<Game::Startup::GameLoadingContextService>();
    std::shared_ptr<Platform::Di::Container> container;
    // Set to null by the test that destroys the content, so that the destructor does not destroy
    // it again.
    Platform::Engine::GameObject* root = nullptr;
    Platform::Engine::GameObject* pill = nullptr;
    Platform::Ui::Label* label = nullptr;
};

// join state, the notice it shows (none: "") and its lifetime.
TEST_F(ConnectionStatusTest, EachJoinStateShowsItsNotice) {
    Build();
    struct Row {
        JoinGameWorldState State;
        std::string Notice;
        float Lifetime;
    };
    const std::vector<Row> rows = {
        {JoinGameWorldState::FetchServerAllocation, "", 0},
        {JoinGameWorldState::PollingForMatchmakerTicket, "Connecting to the game server...", 24},
        {JoinGameWorldState::StartingNetworkGame, "Connected!", 3},
        {JoinGameWorldState::Joined, "", 0},
        {JoinGameWorldState::Failed, "", 0},
    };
    // No frame runs in this loop, so the countdown begun by StartingNetworkGame adds no notices to
    // the later rows.
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.State));
        // Emptied for each row, so a notice left by the row before can neither satisfy nor spoil
        // this one.
        notifications->Toasts.clear();
        Join(row.State);
        if (row.Notice.empty()) {
            EXPECT_TRUE(notifications->Toasts.empty());
            continue;
        }
        // Stops the test here if the notice is missing, because the next lines read the first
        // entry.
        ASSERT_EQ(notifications->Toasts.size(), 1u);
        EXPECT_EQ(notifications->Toasts[0].Message, row.Notice);
        EXPECT_EQ(notifications->Toasts[0].Type, Game::UI::NotificationType::Info);
        EXPECT_EQ(notifications->Toasts[0].Flags, Game::UI::NotificationFlags::AutoDismiss);
        EXPECT_EQ(notifications->Toasts[0].Lifetime, std::optional<float>(row.Lifetime));
    }
}

TEST_F(ConnectionStatusTest, TheCountdownReadsTwentyFiveDownToOneOncePerSecondAfterTheDelay) {
    Build();
    Disconnect();
    ASSERT_EQ(popup->Shown, Strings{"You were disconnected from the game server."});
    Join(JoinGameWorldState::StartingNetworkGame);
    // Ends just short of the five-second delay; the 0.2 seconds further down carry it to 5.1,
    // where exactly one notice is due.
    Seconds(4.9);
    EXPECT_TRUE(Waits().empty());
    EXPECT_TRUE(popup->Dismissed.empty());
    Seconds(0.2);
    // The popup goes as the countdown begins.
    EXPECT_EQ(popup->Dismissed, Strings{"operation-1"});
    EXPECT_EQ(Waits(), Strings{"Trying again in 25 seconds..."});
    // One a second after it, each within its frame.
    Seconds(1.5);
    // Now 6.6 seconds after the start: notices fell due at about 5 and 6 seconds, and the third
    // follows at about 7.
    EXPECT_EQ(Waits().size(), 2u);
    EXPECT_EQ(Waits().back(), "Trying again in 24 seconds...");
    Seconds(1.0);
    EXPECT_EQ(Waits().size(), 3u);
    // Three of the 25 notices are out, so 22 remain and thirty seconds outlast them. The
    // comparison below therefore also shows that the countdown ends at 1, without a notice for 0.
    Seconds(30);
    Strings expected;
    for (int left = 25; left >= 1; --left)
        expected.push_back("Trying again in " + std::to_string(left) + " seconds...");
    EXPECT_EQ(Waits(), expected);
    // Longer than the one-second step, so a notice is still up when the next would follow.
    EXPECT_EQ(notifications->Toasts.back().Lifetime, std::optional<float>(1.5f));
}

TEST_F(ConnectionStatusTest, ARepeatedStartRestartsTheCountdownAndEachEndStopsIt) {
    Build();
    Join(JoinGameWorldState::StartingNetworkGame);
    Seconds(3);
    // The first start would give its notice at 5 seconds. Started again at 3, the countdown is due
    // at 8 instead: nothing yet at 7.9, and exactly one notice at 8.1, which shows that the first
    // run was dropped.
    Join(JoinGameWorldState::StartingNetworkGame);
    Seconds(4.9);
    EXPECT_TRUE(Waits().empty());
    Seconds(0.2);
    EXPECT_EQ(Waits(), Strings{"Trying again in 25 seconds..."});

    struct Row {
        const char* Name;
        std::function<void()> End;
    };
    // The row that destroys the content has to stay last, since the others need it alive. It
    // clears root in the same step, which keeps the destructor from destroying it twice.
    const std::vector<Row> rows = {
        {"a drop of the connection", [this] { Disconnect(); }},
        {"the game becoming ready",
         [this] { GameStateChanged(std::make_shared<Game::Startup::GameReadyEventArgs>("student-1")); }},
        {"an error", [this] { GameStateChanged(std::make_shared<Game::Startup::GameLoadErrorEventArgs>("e", 3018)); }},
        {"the component going",
         [this] { Platform::Engine::GameObject::DestroyImmediate(*std::exchange(root, nullptr)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // Earlier rows leave GameReady or Error in the state, so each one begins again from
        // joining.
        state->State = GameState::JoiningGameWorld;
        if (root) {
            Join(JoinGameWorldState::StartingNetworkGame);
            // Well past the five-second delay, so the countdown is already giving notices when the
            // row ends it.
            Seconds(6.05);
        }
        const std::size_t before = Waits().size();
        row.End();
        // Three seconds would bring about three more notices if the countdown were still running.
        Seconds(3);
        EXPECT_EQ(Waits().size(), before);
    }
}

// sign-in state, game state, a given match: the popup's text (none: "").
TEST_F(ConnectionStatusTest, ADisconnectShowsThePopupOnlyWhileSignedInAndNotInError) {
    Build();
    struct Row {
        GameAuthState Auth;
        GameState Game;
        bool GivenMatch;
        std::string Popup;
    };
    // A given match swaps the ordinary text for its own. A sign-in state other than SignedIn, or
    // the Error state, is enough by itself to keep the popup away.
    const std::vector<Row> rows = {
        {GameAuthState::SignedIn, GameState::GameReady, false, "You were disconnected from the game server."},
        {GameAuthState::SignedIn, GameState::JoiningGameWorld, true, "Joining your friend's world..."},
        {GameAuthState::SignedOut, GameState::GameReady, false, ""},
        {GameAuthState::LoadingSession, GameState::GameReady, false, ""},
        {GameAuthState::SignedIn, GameState::Error, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Popup);
        popup->Shown.clear();
        // Set without a message, so that only the disconnect can cause what the row sees.
        auth->SetStateSilently(row.Auth);
        state->State = row.Game;
        // Starts the context afresh, or the given match of the second row would carry over into
        // the later ones.
        context->ResetContext();
        context->InitializeContext("student-1");
        if (row.GivenMatch) context->UpdateToJoinGivenMatch("match-7");
        Disconnect();
        EXPECT_EQ(popup->Shown, row.Popup.empty() ? Strings{} : Strings{row.Popup});
        // A single false means that the popup was shown once and that the student cannot cancel
        // it.
        if (!row.Popup.empty()) {
            EXPECT_EQ(popup->Cancellable, std::vector<bool>{false});
        }
        popup->Cancellable.clear();
    }
}

TEST_F(ConnectionStatusTest, ThePopupIsDismissedByItsOwnIdWhenTheGameIsReadyOrFailsOrTheStudentSignsOut) {
    Build();
    Disconnect();
    // Still loading is no end of the wait, so this state must leave the popup open.
    GameStateChanged(std::make_shared<Game::Startup::GameLoadingPlatformDataEventArgs>("student-1"));
    EXPECT_TRUE(popup->Dismissed.empty());
    GameStateChanged(std::make_shared<Game::Startup::GameReadyEventArgs>("student-1"));
    // The fake numbers its operations in the order they are opened, so each disconnect here adds
    // the next id, and the list shows that each popup was closed once and by its own id.
    EXPECT_EQ(popup->Dismissed, Strings{"operation-1"});
    Disconnect();
    GameStateChanged(std::make_shared<Game::Startup::GameLoadErrorEventArgs>("lost", 3018));
    EXPECT_EQ(popup->Dismissed, (Strings{"operation-1", "operation-2"}));
    // The error just reported would keep the next popup from opening, so the state is put back
    // first.
    state->State = GameState::JoiningGameWorld;
    Disconnect();
    // Announced rather than set silently, because the popup closes in answer to the message.
    auth->Announce(GameAuthState::SignedOut);
    EXPECT_EQ(popup->Dismissed, (Strings{"operation-1", "operation-2", "operation-3"}));
    EXPECT_FALSE(popup->Open);
}

TEST_F(ConnectionStatusTest, ThePlayerCountKeepsItsEditorTextUntilTheServerFirstReportsThenFollowsJoinsAndLeaves) {
    Build();
    // Hidden at first; the game becoming ready does not reveal it either, only the first report
    // from the server does.
    EXPECT_FALSE(pill->IsActiveSelf());
    GameStateChanged(std::make_shared<Game::Startup::GameReadyEventArgs>("student-1"));
    EXPECT_EQ(label->GetText(), "editor text");
    EXPECT_FALSE(pill->IsActiveSelf());
    // A join, a second, a leave, as the server's information reports them.
    for (const auto& [players, text] :
         {std::pair{1, "Players: 1"}, std::pair{2, "Players: 2"}, std::pair{1, "Players: 1"}}) {
        ServerInfo(players);
        EXPECT_EQ(label->GetText(), text);
        EXPECT_TRUE(pill->IsActiveSelf());
    }
    auto* display = root->GetComponent<PlayerCountDisplay>();
    // Turning the display off and on makes it write its text again from the last count, 1, with
    // the new suffix and without another report from the server.
    display->labelSuffix = " online";
    display->SetEnabled(false);
    display->SetEnabled(true);
    EXPECT_EQ(label->GetText(), "Players: 1 online");
}

TEST_F(ConnectionStatusTest, InSinglePlayerTheScreenAndTheCountHearNothing) {
    // Build itself is part of the check: the content has to accept injection without the
    // multiplayer brokers, texts and retry settings.
    Build(false);
    // Uses the two messages that single player still has; elsewhere they close the popup, here
    // they must leave the screen unchanged.
    GameStateChanged(std::make_shared<Game::Startup::GameReadyEventArgs>("student-1"));
    auth->Announce(GameAuthState::SignedOut);
    EXPECT_TRUE(popup->Shown.empty());
    EXPECT_TRUE(notifications->Toasts.empty());
    EXPECT_FALSE(pill->IsActiveSelf());
    EXPECT_EQ(label->GetText(), "editor text");
}

}  // namespace
}  // namespace Game::Multiplayer
