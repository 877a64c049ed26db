#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/VirtualCamera.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Render/SdlCursor.h"
#include "Platform/Render/WindowedLoop.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "app/GameContent.h"
#include "app/GameProgram.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/Camera/TowerController.h"
#include "game/world/api/PlayerEventArgs.h"
#include "platform/render/tests/RenderFixture.h"
#include "tests/ProgramContent.h"
#include "tests/StandinEnvironment.h"
#include "tests/TempDirectory.h"
#include "tools/standin/src/StandinServer.h"

namespace Tests::Display {
namespace {

using App::Testing::EnvironmentChanges;
using App::Testing::ScopedEnvironment;
using App::Testing::TempDirectory;

constexpr double FrameSeconds = 1.0 / 60;
// Game time for the tower's first focus and zoom tweens, and a wheel's zoom tween, to end.
constexpr int SettleFrames = 90;
// A guard against a hung load only: the stand-in answers on its own threads.
constexpr auto LoadGuard = std::chrono::seconds(90);
// The drag, in window pixels, along the row of an empty part of the sky.
constexpr int DragFromX = 300;
constexpr int DragToX = 500;
constexpr int DragY = 300;
constexpr int WheelClicks = 4;

// The whole game in this process, on a stepped clock, against the stand-in on loopback,
// in a window of the test's own X server; the mouse is moved through that server, and the
// tower's camera rig is read back from the game's scene.
class TowerInTheWindow : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& display = Platform::Render::Testing::VirtualDisplay::Require();
        if (!display.Ok()) GTEST_SKIP() << "no display to draw on: " << display.Error();
        standin.emplace(Tools::Standin::StandinOptions(KORVO_STANDIN_FIXTURES, 0, standinData.Path()));
        standin->Start();
        EnvironmentChanges environment = App::Testing::StandinEnvironment(*standin, data.Path());
        environment["KORVO_SERVER_PASSWORD"] = "Tower-Blocks-42";
        pointed.emplace(environment);

        App::GameProgramOptions options;
        options.Arguments = {"korvo", "-userName", "ada.student@example.org"};
        options.BatchMode = false;
        options.ContentDirectory = App::Testing::SinglePlayerContentDirectory();
        options.PersistentDataDirectory = data.Path();
        options.Clock = &clock;
        program.emplace(options);

        Platform::Render::WindowedLoopOptions window;
        const std::string fonts = program->Content().Directory.string() + "/fonts/";
        window.RegularFont = fonts + "DejaVuSans.ttf";
        window.BoldFont = fonts + "DejaVuSans-Bold.ttf";
        window.ContentDirectory = program->Content().Directory;
        window.Window.Vsync = false;
        window.Uncapped = true;
        auto opened = Platform::Render::WindowedLoop::Open(Platform::Input::InputSystem::TryCurrent(), window);
        ASSERT_TRUE(opened.loop) << opened.error;
        loop = std::move(opened.loop);
        program->SetPlatformCursor(loop->Cursor());

        std::shared_ptr<Game::Startup::IStateContainer> state;
        const auto deadline = std::chrono::steady_clock::now() + LoadGuard;
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            if (!state) {
                const auto scopes = program->Engine().Scenes().FindObjectsOfType<App::RuntimeMainLifetimeScope>();
                if (!scopes.empty() && scopes.front()->IsBuilt()) {
                    root = scopes.front()->Container();
                    state = root->Resolve<Game::Startup::IStateContainer>();
                }
            }
            if (state && state->GameState() == Game::Startup::GameState::GameReady) break;
        }
        ASSERT_TRUE(state && state->GameState() == Game::Startup::GameState::GameReady)
            << ::testing::PrintToString(console.Messages());
        Frames(SettleFrames);
        rig = program->Engine().Scenes().FindObjectOfType<Game::Tower::TowerController>();
        ASSERT_NE(rig, nullptr);
        ASSERT_NE(rig->rotateTarget.Get(), nullptr) << "the rig turns the own tower";
        // The load may end with a blend between the play modes' cameras still running; the
        // tower's input waits for it too.
        Platform::Engine::Camera* main = Platform::Engine::Camera::Main();
        ASSERT_NE(main, nullptr);
        for (int frame = 0; frame < SettleFrames * 4; ++frame) {
            const Platform::Engine::Vector3 shot = rig->virtualCamera.Get()->GetState().Position;
            if ((main->GetTransform().GetPosition() - shot).Magnitude() < 1e-3f) break;
            Frame();
        }
    }
    void TearDown() override {
        if (program) {
            Platform::Engine::Application::Quit();
            for (int frame = 0; frame < 60 && !program->Engine().HasQuit(); ++frame) Frame();
        }
        loop.reset();
        program.reset();
        pointed.reset();
        if (standin) standin->Stop();
    }

    void Frame() {
        clock.Advance(FrameSeconds);
        loop->Frame(program->Engine());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // xdotool against the game's window, then a few frames for the game to read it.
    void Mouse(const std::string& actions) {
        const auto& display = Platform::Render::Testing::VirtualDisplay::Require();
        ASSERT_EQ(display.XdoTool("search --sync --name '^korvo$' " + actions), 0) << actions;
        Frames(5);
    }
    float Yaw() const { return rig->rotateTarget.Get()->GetEulerAngles().y; }

    Platform::Testing::ScopedRecordingLogHandler console;
    TempDirectory standinData;
    TempDirectory data;
    std::optional<Tools::Standin::StandinServer> standin;
    std::optional<ScopedEnvironment> pointed;
    Platform::Engine::SteppedClock clock;
    std::optional<App::GameProgram> program;
    std::unique_ptr<Platform::Render::WindowedLoop> loop;
    Game::Tower::TowerController* rig = nullptr;
    std::shared_ptr<Platform::Di::Container> root;
};

// In the tower view the tower's virtual camera drives the main camera, which has the own
// tower (the point its rig turns) in front of it, in the middle third of the window's width.
TEST_F(TowerInTheWindow, TheTowerCameraDrivesTheMainCameraAndFramesTheOwnTower) {
    Platform::Engine::Camera* main = Platform::Engine::Camera::Main();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(rig->virtualCamera.Get(), nullptr);
    const Platform::Engine::CameraState shot = rig->virtualCamera.Get()->GetState();
    EXPECT_LT((main->GetTransform().GetPosition() - shot.Position).Magnitude(), 1e-3f);
    const Platform::Engine::Vector3 tower = main->WorldToViewportPoint(rig->rotateTarget.Get()->GetPosition());
    EXPECT_GT(tower.z, 0.0f) << "in front of the camera";
    EXPECT_GT(tower.x, 1.0f / 3.0f);
    EXPECT_LT(tower.x, 2.0f / 3.0f);
    EXPECT_GT(tower.y, 0.0f);
    EXPECT_LT(tower.y, 1.0f);
}

// A drag with the left button turns the tower by the drag's sensitivity times the rig's
// turn per unit, per pixel; the wheel zooms by its sensitivity per scroll unit.
TEST_F(TowerInTheWindow, AMouseDragTurnsTheTowerAndTheWheelZoomsIt) {
    const float yawBefore = Yaw();
    Mouse("mousemove --sync --window %1 " + std::to_string(DragFromX) + " " + std::to_string(DragY) + " mousedown 1");
    Mouse("mousemove --sync --window %1 " + std::to_string(DragToX) + " " + std::to_string(DragY));
    // Read while the button is held: after the release a quick drag flings on.
    const float turned = Platform::Engine::Mathf::DeltaAngle(yawBefore, Yaw());
    EXPECT_NEAR(turned, static_cast<float>(DragToX - DragFromX) * 0.015f * -5.0f, 0.01f);
    Mouse("mouseup 1");
    Frames(SettleFrames * 4);

    const float zoomBefore = rig->GetZoom();
    // Each click's zoom tween ends before the next: a zoom change starts from the zoom
    // shown, so a click during a running tween adds to where that tween had got.
    for (int click = 0; click < WheelClicks; ++click) {
        Mouse("click 4");
        Frames(SettleFrames);
    }
    EXPECT_NEAR(rig->GetZoom() - zoomBefore, static_cast<float>(WheelClicks) * 0.0075f, 1e-4f);
}

// In the roaming view the character walks out of its base by itself; then holding W walks
// it ahead, away from the camera, and the roaming camera follows it at its distance.
TEST_F(TowerInTheWindow, InTheRoamingViewTheWKeyWalksTheCharacterAndTheCameraFollows) {
    std::vector<Game::World::PlayerInBaseState> states;
    const Platform::Bus::Subscription leaving =
        root->Resolve<Platform::Bus::IAsyncSubscriber<Game::World::PlayerLeavingBaseEventArgs>>()->Subscribe(
            [&states](std::shared_ptr<const Game::World::PlayerLeavingBaseEventArgs> args,
                      Platform::Async::CancellationToken) {
                states.push_back(args->State());
                return Platform::Async::CompletedTask();
            });
    Platform::Async::Task<bool> switching =
        root->Resolve<Game::Startup::IGameSettings>()->SetGameViewModeAsync(Game::Startup::GameViewMode::Roaming);
    for (int frame = 0; frame < 60 * 20 && std::find(states.begin(), states.end(),
                                                     Game::World::PlayerInBaseState::LeftBase) == states.end();
         ++frame) {
        Frame();
    }
    ASSERT_TRUE(switching.IsCompleted());
    ASSERT_NE(std::find(states.begin(), states.end(), Game::World::PlayerInBaseState::LeftBase), states.end())
        << "the character never left its base; heard " << states.size() << " base states";
    Frames(SettleFrames);

    Platform::Engine::GameObject* character = root->Resolve<Game::Character::IRoamingPlayer>()->PlayerObject();
    ASSERT_NE(character, nullptr);
    Platform::Engine::Camera* main = Platform::Engine::Camera::Main();
    const Platform::Engine::Vector3 walkerBefore = character->GetTransform().GetPosition();
    const Platform::Engine::Vector3 cameraBefore = main->GetTransform().GetPosition();
    Platform::Engine::Vector3 ahead = main->GetTransform().GetForward();
    ahead.y = 0.0f;
    ahead = ahead.Normalized();

    const auto& display = Platform::Render::Testing::VirtualDisplay::Require();
    ASSERT_EQ(display.XdoTool("search --sync --name '^korvo$' windowfocus --sync %1 keydown w"), 0);
    Frames(60);
    ASSERT_EQ(display.XdoTool("search --sync --name '^korvo$' keyup w"), 0);
    Frames(5);

    const Platform::Engine::Vector3 walked = character->GetTransform().GetPosition() - walkerBefore;
    const Platform::Engine::Vector3 followed = main->GetTransform().GetPosition() - cameraBefore;
    EXPECT_GT(Platform::Engine::Vector3::Dot(walked, ahead), 1.0f) << "a second of W walks it ahead";
    EXPECT_GT(Platform::Engine::Vector3::Dot(followed, ahead), 0.5f * Platform::Engine::Vector3::Dot(walked, ahead))
        << "the camera came along";
}

}  // namespace
}  // namespace Tests::Display
