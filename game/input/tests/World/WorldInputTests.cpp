/*
 * Checks when a mouse press and release on the world count as a click. The fixture registers a
 * fake world camera and the event broker in the container, builds camera, wall and UI element,
 * then injects the component under test and counts its LeftClicked events. A click is played by
 * pointing, queuing the button and running a frame, once for the press and once for the release.
 * Both the input system and the UI module are told the pointer position, since the outcome depends
 * on both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Physics/Layers.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/UIObjects.h"
#include "game/input/World/WorldInput.h"
#include "game/input/api/InputEventArgs.h"
#include "game/tower/api/testing/FakeWorldCamera.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::Input {
namespace {

using Game::Startup::GameViewMode;
using Game::UI::Testing::PresentationProgram;
using Game::UI::Testing::ProgramOptions;
using Platform::Engine::Vector2;

// The layer of the objects a click on empty world must not go through.
constexpr int ExcludedLayer = 9;

// World input in the world scene over the real input manager and mouse: a camera at the
// origin looking along +z, a wall in front of it that fills its view (on the excluded
// layer or on the default one, as a case wants), and a UI element over (100, 100) to
// (200, 200) of the screen.
class WorldClicks : public ::testing::Test {
protected:
    // Options runs while the members are still being initialised; worldCamera is declared before
    // program, so it already exists here. Swapping the two declarations would hand a null camera
    // to the container.
    WorldClicks() : program(Options(worldCamera)) {
        program.Manager();
        GameObject& cameraObject = program.scene->CreateGameObject("Camera");
        worldCamera->camera = cameraObject.AddComponent<Platform::Engine::Camera>();
        wall = &program.scene->CreateGameObject("Wall");
        wall->GetTransform().SetPosition({0, 0, 10});
        wall->AddComponent<Platform::Physics::BoxCollider>()->SetSize({1000, 1000, 1});

        Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create("Element", *program.canvasRect);
        // With both anchors and the pivot at the lower left corner, the anchored position is that
        // corner and the size delta is the full size: from 100 to 100 + 100 = 200 on both axes.
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta({100.0f, 100.0f});
        rect.SetAnchoredPosition({100.0f, 100.0f});
        rect.GetGameObject().SetLayer(Game::UI::Testing::UILayer);
        rect.GetGameObject().AddComponent<Platform::Ui::Image>();

        GameObject& inputObject = program.scene->CreateGameObject("WorldInput");
        input = inputObject.AddComponent<WorldInput>();
        input->excludedClickLayers = Platform::Physics::Layers::Mask(ExcludedLayer);
        program.container->InjectGameObject(inputObject);
        subscription = program.container->Resolve<Platform::Bus::ISubscriber<WorldInputEventArgs>>()->Subscribe(
            [this](const WorldInputEventArgs& args) {
                if (args.Type() == WorldInputEventType::LeftClicked) ++clicks;
            });
    }

    using GameObject = Platform::Engine::GameObject;

    // The lambda holds its own reference to the camera, and the container gets that same instance.
    // That is why the constructor can set the camera component on it after the container is built.
    static ProgramOptions Options(std::shared_ptr<Game::Tower::Testing::FakeWorldCamera> camera) {
        ProgramOptions options;
        options.Register = [camera](Platform::Di::ContainerBuilder& builder,
                                    const Platform::Bus::MessageBusOptions& bus) {
            Platform::Bus::RegisterMessageBroker<WorldInputEventArgs>(builder, bus);
            builder.RegisterInstance(camera).As<Game::Tower::IWorldCamera>();
        };
        return options;
    }

    // The mode change completes over frames, so the engine is stepped, at most 10 times, until the
    // task is done.
    void SetMode(GameViewMode mode) {
        Platform::Async::Task<bool> change = program.Settings().SetGameViewModeAsync(mode);
        program.engine.StepUntil([&change] { return change.IsCompleted(); }, 10);
        (void)change.GetResult();
    }
    // Queued input is taken in first, so the components stepped afterwards see it in the same
    // frame.
    void Frame() {
        program.input.Update();
        program.engine.Step(0.02);
    }
    // The position is queued for the mouse and takes effect with the next Frame, while the UI
    // module gets it and processes it at once. Feeding just one of them would leave the two with
    // different pointer positions.
    void PointAt(Vector2 position) {
        program.input.QueueValue(program.mouse->Position(), position);
        program.inputModule->PointerMoved(program.mouse->DeviceId(), position);
        program.inputModule->Process();
    }
    // Press and release fall in two separate frames, each with its position set before the button
    // changes.
    void Click(Vector2 press, Vector2 release) {
        PointAt(press);
        program.input.QueuePress(program.mouse->LeftButton());
        Frame();
        PointAt(release);
        program.input.QueueRelease(program.mouse->LeftButton());
        Frame();
    }

    std::shared_ptr<Game::Tower::Testing::FakeWorldCamera> worldCamera =
        std::make_shared<Game::Tower::Testing::FakeWorldCamera>();
    PresentationProgram program;
    Platform::Physics::PhysicsWorld physics;
    GameObject* wall = nullptr;
    WorldInput* input = nullptr;
    // Declared after program, so it is destroyed first and the subscription ends while the
    // container still exists.
    Platform::Bus::Subscription subscription;
    int clicks = 0;
};

// The expected value is a count and not a flag, so a click announced twice fails as well.
struct ClickCase {
    const char* name;
    GameViewMode mode;
    Vector2 press;
    Vector2 release;
    bool wallExcluded;
    int expectedClicks;
};

class WorldClick : public WorldClicks, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(WorldClick, OnlyAReleaseAtThePressPixelOffUIAndOffTheExcludedLayersIsAClick) {
    const ClickCase& c = GetParam();
    SetMode(c.mode);
    // The mask holds ExcludedLayer alone, so the same wall under the same pixel either stops the
    // click or lets it through.
    wall->SetLayer(c.wallExcluded ? ExcludedLayer : Platform::Physics::Layers::Default);
    Click(c.press, c.release);
    EXPECT_EQ(clicks, c.expectedClicks) << c.name;
}

// Lies outside the UI element's square from 100 to 200, whereas OverUI is at its centre.
constexpr Vector2 World{400.0f, 300.0f};
constexpr Vector2 OverUI{150.0f, 150.0f};

// Each zero case differs from a counted one in a single condition: one pixel of movement, the UI
// element or the wall's layer. Each condition is tried in both view modes.
INSTANTIATE_TEST_SUITE_P(
    Clicks, WorldClick,
    ::testing::Values(ClickCase{"TowerSamePixel", GameViewMode::Tower, World, World, false, 1},
                      // Both start call-backs run for one press; one click is counted.
                      ClickCase{"RoamingSamePixel", GameViewMode::Roaming, World, World, false, 1},
                      ClickCase{"TowerOnePixelMove", GameViewMode::Tower, World, {401.0f, 300.0f}, false, 0},
                      ClickCase{"RoamingOnePixelMove", GameViewMode::Roaming, World, {400.0f, 301.0f}, false, 0},
                      ClickCase{"TowerOverUI", GameViewMode::Tower, OverUI, OverUI, false, 0},
                      ClickCase{"RoamingOverUI", GameViewMode::Roaming, OverUI, OverUI, false, 0},
                      ClickCase{"TowerExcludedLayerHit", GameViewMode::Tower, World, World, true, 0},
                      ClickCase{"RoamingExcludedLayerHit", GameViewMode::Roaming, World, World, true, 0}),
    [](const ::testing::TestParamInfo<ClickCase>& param) { return std::string(param.param.name); });

TEST_F(WorldClicks, ADisabledInputHearsNoPressAndHearsThemAgainWhenEnabled) {
    SetMode(GameViewMode::Tower);
    input->SetEnabled(false);
    Click(World, World);
    EXPECT_EQ(clicks, 0);
    input->SetEnabled(true);
    // The count is not reset in between, so a total of 1 shows both that the first click was lost
    // and that enabling again doesn't make one click count twice.
    Click(World, World);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Game::Input
