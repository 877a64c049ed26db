/*
 * Drives the loading screen through game states and sign-in states and checks what it shows, when
 * it blocks input and when its texture exists. The fixture builds the screen by hand on the
 * program's canvas, with a state container and a sign-in collection that tests set directly. Enter
 * and SignIn first store a state and then publish the matching message, so stored state and
 * message agree. Time moves only when a test steps the engine, which is how the fade-out and the
 * spinner are observed partway.
 */
#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "game/hud/api/testing/HudFakes.h"
#include "game/loading/GameLoadingScreen.h"
#include "game/loading/LoadingSpinner.h"
#include "game/loading/api/testing/PreGameFixture.h"
#include "game/startup/api/testing/FakeStateContainer.h"

namespace Game::Loading::Testing {
namespace {

using Game::Auth::GameAuthState;
using Game::Startup::GameState;

// Builds the message that goes with a state, with fixed contents where the message needs them. The
// switch has no default, so a compiler that checks enum switches can point out a new state; a
// value outside the listed cases yields null.
std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> Announcement(GameState state) {
    using namespace Game::Startup;
    switch (state) {
        case GameState::UpdateCheck:
            return std::make_shared<UpdateCheckGameStateEventArgs>();
        case GameState::Authentication:
            return std::make_shared<GameAuthStateEventArgs>();
        case GameState::Error:
            return std::make_shared<GameLoadErrorEventArgs>("failed", 1001);
        case GameState::PreparingLoad:
            return std::make_shared<PreparingGameLoadEventArgs>("student");
        case GameState::LoadingPlatformData:
            return std::make_shared<GameLoadingPlatformDataEventArgs>("student");
        case GameState::JoiningGameWorld:
            return std::make_shared<GameJoiningGameWorldEventArgs>();
        case GameState::GameReady:
            return std::make_shared<GameReadyEventArgs>("student");
    }
    return nullptr;
}

// The screen as the UI scene builds it: a blocking group with the animation, the help
// panel and the log-out button below it, over a state container the test sets.
class LoadingScreen : public PreGameTest {
protected:
    LoadingScreen() {
        // Registers the same auth object that pregame offers as the collection, here as the state
        // container, so a state set by a test is the one the screen reads.
        screenScope = pregame->CreateScope([this](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(std::static_pointer_cast<Game::Auth::IGameAuthStateContainer>(auth));
            builder.RegisterInstance(std::static_pointer_cast<Game::Startup::IStateContainer>(states));
        });
        states->State = GameState::UpdateCheck;
        Platform::Ui::RectTransform& root = Platform::Ui::UIObjects::Create("Loading screen", *program.canvasRect);
        // The root stays inactive while its components are added and their handles filled. It is
        // activated once the wiring is complete, and injection comes last.
        root.GetGameObject().SetActive(false);
        group = root.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
        // Starting from zero makes a later alpha of one proof that the screen itself covered the
        // canvas.
        group->SetAlpha(0.0f);
        screen = root.GetGameObject().AddComponent<GameLoadingScreen>();
        screen->blockingUI = group;
        Platform::Ui::RectTransform& visual = Platform::Ui::UIObjects::Create("Animation", root);
        screen->loadingVisual = &visual.GetGameObject();
        spinner = visual.GetGameObject().AddComponent<LoadingSpinner>();
        // Four dots are enough here: SpinnerPaints steps a third of a turn, which is more than the
        // quarter turn between neighbouring dots.
        for (const char* name : {"Dot0", "Dot1", "Dot2", "Dot3"}) {
            spinner->dots.emplace_back(
                Platform::Ui::UIObjects::Create(name, visual).GetGameObject().AddComponent<Platform::Ui::Image>());
        }
        screen->spinner = spinner;
        screen->helpPanel = &Platform::Ui::UIObjects::Create("Help", root).GetGameObject();
        screen->logOutButton =
            Platform::Ui::UIObjects::Create("Log out", root).GetGameObject().AddComponent<Platform::Ui::Button>();
        // The test keeps its own reference, so it can ask whether the texture is created after the
        // screen has released it.
        screen->renderTexture = texture;
        root.GetGameObject().SetActive(true);
        screenScope->InjectGameObject(root.GetGameObject());
    }
    // This scope is a child of pregame, which the base destructor disposes of afterwards.
    ~LoadingScreen() override { screenScope->Dispose(); }

    // The container is updated before the message goes out, so a handler that reads the container
    // sees the state being announced.
    void Enter(GameState state) {
        states->State = state;
        program.PublishGameState(Announcement(state));
    }
    // As in Enter, the stored state changes first, so a handler finds the same value in auth as in
    // the message.
    void SignIn(GameAuthState state) {
        auth->SetStateSilently(state);
        PublishAuth(state);
    }
    // All three must hold: fully opaque, catching rays and interactable. A screen in mid-fade
    // fails on alpha alone.
    bool Covers() const { return group->GetAlpha() == 1.0f && group->GetBlocksRaycasts() && group->GetInteractable(); }
    bool Animation() const { return screen->loadingVisual.Get()->IsActiveSelf(); }
    bool Help() const { return screen->helpPanel.Get()->IsActiveSelf(); }
    bool LogOut() const { return screen->logOutButton.Get()->GetGameObject().IsActiveSelf(); }
    // Marks every dot with an alpha the ring never paints, then steps a third of a turn:
    // true when some dot was painted over in that time.
    bool SpinnerPaints() {
        for (const auto& dot : spinner->dots) dot.Get()->SetColor({1.0f, 1.0f, 1.0f, Unpainted});
        // Four steps of a twelfth of the period make a third of a turn; a period of 1.2 s would
        // give four steps of 0.1 s. The engine's clock really advances, so a fade in progress
        // moves on as well.
        program.engine.Steps(4, static_cast<double>(spinner->period) / 12.0);
        for (const auto& dot : spinner->dots) {
            // The mark is read back unchanged unless the spinner wrote over it, so an exact
            // comparison works, and a single repainted dot is enough.
            if (dot.Get()->GetColor().a != Unpainted) return true;
        }
        return false;
    }
    // Below the ring's dimmest dot.
    static constexpr float Unpainted = 0.01f;

    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> states =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<Platform::Engine::RenderTexture> texture =
        std::make_shared<Platform::Engine::RenderTexture>("Loading animation", 256, 256);
    std::shared_ptr<Platform::Di::Container> screenScope;
    // These point to components on objects in the program's scene and do not own them.
    Platform::Ui::CanvasGroup* group = nullptr;
    GameLoadingScreen* screen = nullptr;
    LoadingSpinner* spinner = nullptr;
};

// The stored state is already UpdateCheck, yet the animation is hidden: the parts wait for a
// message, while the cover is there from the start.
TEST_F(LoadingScreen, BeforeAnyMessageItCoversTheScreenWithNothingOnIt) {
    EXPECT_TRUE(Covers());
    EXPECT_FALSE(Animation());
    EXPECT_FALSE(Help());
    EXPECT_FALSE(LogOut());
}

// Every game state under every sign-in state, reached by either kind of message.
TEST_F(LoadingScreen, EachPartFollowsTheGameStateAndTheSignInState) {
    const GameState gameStates[] = {
        GameState::UpdateCheck,         GameState::Authentication,   GameState::Error,    GameState::PreparingLoad,
        GameState::LoadingPlatformData, GameState::JoiningGameWorld, GameState::GameReady};
    const GameAuthState authStates[] = {GameAuthState::None, GameAuthState::LoadingSession, GameAuthState::SigningIn,
                                        GameAuthState::SignedOut, GameAuthState::SignedIn};
    for (const GameState state : gameStates) {
        for (const GameAuthState authState : authStates) {
            for (const bool byGameState : {true, false}) {
                SCOPED_TRACE(std::string(Game::Startup::ToString(state)) + " / sign-in " +
                             std::to_string(static_cast<int>(authState)) +
                             (byGameState ? " by game state" : " by sign-in"));
                // In the first branch the sign-in state is stored without a message, so the screen
                // has to look it up when the game state arrives. In the second the game state is
                // stored without a message and the sign-in message has to trigger the update.
                if (byGameState) {
                    auth->SetStateSilently(authState);
                    Enter(state);
                } else {
                    states->State = state;
                    SignIn(authState);
                }
                const bool ready = state == GameState::GameReady;
                // The help panel stays on for GameReady too, so it remains in place while the
                // screen fades.
                const bool helpShown = state == GameState::Error || state == GameState::LoadingPlatformData ||
                                       state == GameState::JoiningGameWorld || ready;
                // During Authentication the animation shows only while a session is loading. With
                // SigningIn, for example, it is hidden, and in the other game states the sign-in
                // state makes no difference to it.
                EXPECT_EQ(Animation(),
                          state != GameState::Authentication || authState == GameAuthState::LoadingSession);
                EXPECT_EQ(Help(), helpShown);
                EXPECT_EQ(LogOut(), !ready && authState == GameAuthState::SignedIn);
                if (ready) {
                    // Alpha is not checked here, because no time passes in this loop and the fade
                    // has not run.
                    EXPECT_FALSE(group->GetBlocksRaycasts()) << "rays pass at once while it fades";
                    EXPECT_FALSE(group->GetInteractable());
                    EXPECT_FALSE(texture->IsCreated());
                } else {
                    EXPECT_TRUE(Covers()) << "shown at once";
                    EXPECT_TRUE(texture->IsCreated());
                }
            }
        }
    }
}

TEST_F(LoadingScreen, GameReadyFadesOutOverTheFadeDurationAndAReloadCoversAgainAtOnce) {
    SignIn(GameAuthState::SignedIn);
    Enter(GameState::LoadingPlatformData);
    Enter(GameState::GameReady);
    // Half a second lands inside the fade. The 40 steps of 0.05 s that follow add two seconds,
    // enough to finish it.
    program.engine.Step(0.5);
    EXPECT_GT(group->GetAlpha(), 0.0f);
    EXPECT_LT(group->GetAlpha(), 1.0f);
    program.engine.Steps(40, 0.05);
    EXPECT_EQ(group->GetAlpha(), 0.0f);
    EXPECT_FALSE(texture->IsCreated()) << "released while the game runs";

    Enter(GameState::PreparingLoad);
    EXPECT_TRUE(Covers());
    EXPECT_TRUE(LogOut());
    EXPECT_TRUE(texture->IsCreated()) << "made again for the animation";
    // Another two seconds give a leftover fade-out the time to show itself by lowering the alpha
    // again.
    program.engine.Steps(40, 0.05);
    EXPECT_TRUE(Covers()) << "the killed fade-out does not come back";
}

// Here the reload arrives while the fade is still running, so the cover has to cancel it and not
// merely start from a finished one.
TEST_F(LoadingScreen, HalfwayThroughTheFadeAReloadCoversAtOnce) {
    Enter(GameState::GameReady);
    program.engine.Step(0.5);
    Enter(GameState::PreparingLoad);
    EXPECT_TRUE(Covers());
    program.engine.Steps(20, 0.05);
    EXPECT_TRUE(Covers());
}

// The ring turns while any of the screen shows, the fade-out included; once the screen
// has faded out it stands still, and it turns again as soon as a reload covers the screen.
TEST_F(LoadingScreen, TheSpinnerStopsOnceTheScreenHasFadedOutAndTurnsAgainWhenItCovers) {
    SignIn(GameAuthState::SignedIn);
    Enter(GameState::LoadingPlatformData);
    EXPECT_TRUE(SpinnerPaints()) << "while the screen covers";
    Enter(GameState::GameReady);
    EXPECT_TRUE(SpinnerPaints()) << "while the screen fades out";
    program.engine.Steps(40, 0.05);
    ASSERT_EQ(group->GetAlpha(), 0.0f);
    // Asked twice, so that a spinner which merely paused for the first interval would be caught by
    // the second.
    EXPECT_FALSE(SpinnerPaints()) << "hidden after the game is ready";
    EXPECT_FALSE(SpinnerPaints()) << "still hidden a while later";

    Enter(GameState::PreparingLoad);
    ASSERT_TRUE(Covers());
    // The last SpinnerPaints left every dot marked and the engine has not stepped since, so the
    // new colour must have been painted while the message was handled.
    EXPECT_NE(spinner->dots.front().Get()->GetColor().a, Unpainted) << "lit in the frame it shows again";
    EXPECT_TRUE(SpinnerPaints()) << "after a reload covers the screen";
}

// A fade-out that a reload cuts short never ran to its end: the ring keeps turning.
TEST_F(LoadingScreen, AFadeOutCutShortLeavesTheSpinnerTurning) {
    Enter(GameState::GameReady);
    program.engine.Step(0.5);
    Enter(GameState::PreparingLoad);
    // Two seconds is longer than the rest of the fade, so an end-of-fade action that survived the
    // reload would have stopped the ring by now.
    program.engine.Steps(40, 0.05);
    EXPECT_TRUE(SpinnerPaints());
}

TEST_F(LoadingScreen, TheLogOutButtonAsksForASignOutByTheUser) {
    SignIn(GameAuthState::SignedIn);
    Enter(GameState::Error);
    ASSERT_TRUE(LogOut());
    Press(screen->logOutButton);
    // One press gives exactly one sign-out request, carrying false.
    EXPECT_EQ(auth->SignOuts, std::vector<bool>{false});
}

}  // namespace
}  // namespace Game::Loading::Testing
