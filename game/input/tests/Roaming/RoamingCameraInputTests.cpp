/*
 * Drives the roaming camera from queued device input and published game events, and checks the
 * yaw, pitch and zoom that its handlers reach. The fixture builds the camera in a test program,
 * and Spawn publishes the event that makes the handlers ready and gives the camera its follow
 * target. After that, a test queues input and calls Frame, which updates the input and then steps
 * the engine by Dt. Handler 0 serves the desktop and handler 1 the touchscreen, and the derived
 * fixtures choose the platform or add parameters. The tower base's events and the pinch fake are
 * fed in by the tests that need them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/VirtualCamera.h"
#include "Platform/Input/Devices.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Ui/Image.h"
#include "game/character/api/CharacterReferences.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/input/Roaming/RoamingCameraSceneContent.h"
#include "game/input/Roaming/RoamingModeCameraController.h"
#include "game/input/api/testing/FakeOnScreenPinch.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/tower/api/testing/FakePlayerTowerBase.h"
#include "game/ui/api/testing/PresentationProgram.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"

namespace Game::Input {
namespace {

using Game::UI::Testing::PresentationProgram;
using Game::UI::Testing::ProgramOptions;
using Game::World::EntitySpawnEventType;
using Game::World::PlayerInBaseState;
using Platform::Engine::Quaternion;
using Platform::Engine::RuntimePlatform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

// The frame time of every step of these tests.
constexpr float Dt = 0.02f;

// The roaming camera of the world scene over the input manager, with a local character
// whose follow target the camera turns, on a desktop or a phone.
class RoamingCameraInput : public ::testing::Test {
protected:
    // The two fakes are passed on to Options here, so they must already be constructed when
    // program is initialised.
    explicit RoamingCameraInput(RuntimePlatform platform = RuntimePlatform::LinuxPlayer)
        : program(Options(platform, pinch, roamingPlayer)) {
        program.Manager();
        cameraObject = &RoamingCameraSceneContent::Build(*program.scene, {}, Quaternion::Identity());
        camera = cameraObject->GetComponent<Platform::Engine::VirtualCamera>();
        controller = cameraObject->GetComponent<RoamingModeCameraController>();
        controller->Construct(*program.container);
        character = &program.scene->CreateGameObject("Character");
        follow = &program.scene->CreateGameObject("Follow").GetTransform();
        follow->SetParent(&character->GetTransform());
        // The follow target has to be in place before Spawn, because the spawn is what hands it to
        // the camera.
        character->AddComponent<Game::Character::CharacterReferences>()->FollowTarget = follow;
        roamingPlayer->character = character;
    }

    // Static because it runs while program is still being constructed. The registration lambda
    // holds the shared pointers by value, so it stays usable after this function has returned.
    static ProgramOptions Options(RuntimePlatform platform, std::shared_ptr<Testing::FakeOnScreenPinch> pinch,
                                  std::shared_ptr<Game::Character::Testing::FakeRoamingPlayer> player) {
        ProgramOptions options;
        options.Platform = platform;
        options.Register = [pinch, player](Platform::Di::ContainerBuilder& builder,
                                           const Platform::Bus::MessageBusOptions& bus) {
            Platform::Bus::RegisterMessageBroker<Game::World::PlayerLeavingBaseEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<Game::Tower::TowerBaseReadyEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
            builder.RegisterInstance(pinch).As<IOnScreenPinch>();
            builder.RegisterInstance(player).As<Game::Character::IRoamingPlayer>();
        };
        return options;
    }

    RoamingCameraInputHandler& Handler(int index) const {
        return *controller->Handlers()[static_cast<std::size_t>(index)];
    }
    RoamingCameraInputHandler& Desktop() const { return Handler(0); }
    RoamingCameraInputHandler& OnScreen() const { return Handler(1); }

    // The rotation is set before the event goes out, since the handlers take their starting yaw
    // from the character's facing. The explicit template argument publishes under the base event
    // type, the one whose broker Options registers.
    void Spawn(float yaw, EntitySpawnEventType type = EntitySpawnEventType::Spawned) {
        character->GetTransform().SetRotation(Quaternion::Euler(0, yaw, 0));
        program.Publish<Game::World::EntitySpawnEventArgs>(Game::World::PlayerSpawnEventArgs(character, true, type));
    }
    // Input is updated before the engine step, so whatever a test has queued is visible to the
    // camera in that same frame.
    void Frame() {
        program.input.Update();
        program.engine.Step(Dt);
    }
    // Publishing is asynchronous, so the publish is handed to program.Run, and the tests read the
    // yaw straight after this returns.
    void LeaveBase(PlayerInBaseState state = PlayerInBaseState::LeavingBase) {
        auto publisher =
            program.container->Resolve<Platform::Bus::IAsyncPublisher<Game::World::PlayerLeavingBaseEventArgs>>();
        program.Run(
            publisher->PublishAsync(std::make_shared<const Game::World::PlayerLeavingBaseEventArgs>(state), {}));
    }
    // A UI element covering (100, 100)..(200, 200) of the screen.
    void MakeElement() {
        // Anchors and pivot all sit at the lower left corner, so the anchored position is that
        // corner, and 100 plus the size of 100 gives the far edge at 200.
        Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create("Element", *program.canvasRect);
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta({100.0f, 100.0f});
        rect.SetAnchoredPosition({100.0f, 100.0f});
        rect.GetGameObject().SetLayer(Game::UI::Testing::UILayer);
        rect.GetGameObject().AddComponent<Platform::Ui::Image>();
    }
    // The position goes two ways: queued on the mouse for the next input update, and straight to
    // the UI module, which is processed at once so that its hit test knows the new place.
    void PointAt(Vector2 position) {
        program.input.QueueValue(program.mouse->Position(), position);
        program.inputModule->PointerMoved(program.mouse->DeviceId(), position);
        program.inputModule->Process();
    }

    Platform::Testing::ScopedRecordingLogHandler log;
    // Both fakes must stay declared above program, whose initialiser copies them. Further down
    // they would be passed on before being constructed.
    std::shared_ptr<Testing::FakeOnScreenPinch> pinch = std::make_shared<Testing::FakeOnScreenPinch>();
    std::shared_ptr<Game::Character::Testing::FakeRoamingPlayer> roamingPlayer =
        std::make_shared<Game::Character::Testing::FakeRoamingPlayer>();
    PresentationProgram program;
    // Filled in by the constructor's body; they point at objects of program's scene and are of use
    // only while it lives.
    Platform::Engine::GameObject* cameraObject = nullptr;
    Platform::Engine::VirtualCamera* camera = nullptr;
    RoamingModeCameraController* controller = nullptr;
    Platform::Engine::GameObject* character = nullptr;
    Platform::Engine::Transform* follow = nullptr;
};

TEST_F(RoamingCameraInput, ASpawnPutsTheCameraBehindTheCharacterAndADespawnLetsGo) {
    EXPECT_FALSE(Desktop().IsReady()) << "not ready before the character spawned";
    Spawn(270.0f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Handler(i).IsReady());
        // The camera faces the way the character does from half a turn round: 270 - 180 = 90. A
        // spawn at 180 therefore starts at yaw 0, which the later tests use as their baseline.
        EXPECT_FLOAT_EQ(Handler(i).Yaw(), 90.0f) << "DefaultYaw + 270 - 180";
        EXPECT_FLOAT_EQ(Handler(i).Pitch(), 0.0f);
        EXPECT_FLOAT_EQ(Handler(i).TargetZoom(), 5.0f);
        EXPECT_TRUE(Handler(i).IsZoomable());
    }
    EXPECT_EQ(camera->GetFollow(), follow);
    EXPECT_EQ(controller->CharacterReferences(), character->GetComponent<Game::Character::CharacterReferences>());

    Spawn(0.0f, EntitySpawnEventType::DeSpawned);
    EXPECT_FALSE(Desktop().IsReady());
    EXPECT_EQ(camera->GetFollow(), nullptr);
    EXPECT_EQ(controller->CharacterReferences(), nullptr) << "a despawn forgets the character";
    // Taken after the despawn, so the exact comparison below shows that a whole frame moved
    // nothing.
    const float distance = camera->GetCameraDistance();
    Frame();
    EXPECT_EQ(camera->GetCameraDistance(), distance) << "nothing is updated while not ready";
}

struct PanCase {
    const char* name;
    bool holdRight;
    bool pressOverUI;
    float expectedYaw;
};

// Joins the camera fixture with a parameter, so each case runs on a freshly built scene.
class DesktopPan : public RoamingCameraInput, public ::testing::WithParamInterface<PanCase> {};

TEST_P(DesktopPan, TheMouseTurnsTheCameraOnlyWhileAFireButtonIsHeldOffTheUI) {
    const PanCase& c = GetParam();
    MakeElement();
    Spawn(180.0f);
    // The first point lies inside the element's 100 to 200 square, the second well outside it.
    PointAt(c.pressOverUI ? Vector2(150.0f, 150.0f) : Vector2(400.0f, 400.0f));
    if (c.holdRight) program.input.QueuePress(program.mouse->RightButton());
    // The press gets a frame of its own, so the button is already held, and where it began is
    // settled, when the movement arrives.
    Frame();
    program.input.QueueValue(program.mouse->Delta(), Vector2(10.0f, 0.0f));
    Frame();
    // A held button turns a movement of 10 into 0.02 * 10 * 10 = 2 degrees; the other two cases
    // stay at 0.
    EXPECT_NEAR(Desktop().Yaw(), c.expectedYaw, 1e-4f) << c.name;
    EXPECT_NEAR(follow->GetEulerAngles().y, c.expectedYaw, 1e-3f) << "the tracking target turns with it";
}

INSTANTIATE_TEST_SUITE_P(Presses, DesktopPan,
                         ::testing::Values(PanCase{"no button held", false, false, 0.0f},
                                           PanCase{"the right button held", true, false, Dt * 10.0f * 10.0f},
                                           PanCase{"a press that began over UI", true, true, 0.0f}),
                         [](const ::testing::TestParamInfo<PanCase>& param) {
                             std::string name = param.param.name;
                             // GoogleTest does not accept spaces in parameterised test names, so
                             // "no button held" becomes "no_button_held".
                             for (char& ch : name) {
                                 if (ch == ' ') ch = '_';
                             }
                             return name;
                         });

TEST_F(RoamingCameraInput, APressOverUITurnsNothingUntilTheNextPress) {
    MakeElement();
    Spawn(180.0f);
    PointAt({150.0f, 150.0f});
    program.input.QueuePress(program.mouse->RightButton());
    Frame();
    // The pointer leaves the element with the button still down, so the press's starting point
    // alone can hold the camera still.
    PointAt({400.0f, 400.0f});
    program.input.QueueValue(program.mouse->Delta(), Vector2(10.0f, 0.0f));
    Frame();
    EXPECT_EQ(Desktop().Yaw(), 0.0f) << "the drag left the panel, but began on it";
    // The release is given its own frame; the next press then counts as a new one that began off
    // the UI.
    program.input.QueueRelease(program.mouse->RightButton());
    Frame();
    program.input.QueuePress(program.mouse->RightButton());
    Frame();
    program.input.QueueValue(program.mouse->Delta(), Vector2(10.0f, 0.0f));
    Frame();
    EXPECT_GT(Desktop().Yaw(), 0.0f);
}

TEST_F(RoamingCameraInput, ThePitchStopsAtItsLimits) {
    Spawn(180.0f);
    program.input.QueuePress(program.mouse->LeftButton());
    Frame();
    program.input.QueueValue(program.mouse->Delta(), Vector2(0.0f, -1000.0f));
    Frame();
    EXPECT_FLOAT_EQ(Desktop().Pitch(), 90.0f) << "150 degrees of input stop at 90";
    // Moving the mouse the other way by 2000 is worth 300 degrees, far past the lower limit from
    // 90, so the pitch stops at -90.
    program.input.QueueValue(program.mouse->Delta(), Vector2(0.0f, 2000.0f));
    Frame();
    EXPECT_FLOAT_EQ(Desktop().Pitch(), -90.0f);
}

TEST_F(RoamingCameraInput, TheWheelZoomsWithinItsRangeAndTheDistanceEasesTowardsIt) {
    Spawn(180.0f);
    // Starting the distance level with the target zoom makes the first easing step predictable:
    // the target drops to 4.8 and the distance moves to 5 - 0.2 * 0.08 = 4.984.
    camera->SetCameraDistance(5.0f);
    program.input.QueueValue(program.mouse->Scroll(), Vector2(0.0f, 10.0f));
    Frame();
    EXPECT_FLOAT_EQ(Desktop().TargetZoom(), 5.0f - Dt * 10.0f) << "scrolling up shortens the distance";
    EXPECT_FLOAT_EQ(camera->GetCameraDistance(), 5.0f + (4.8f - 5.0f) * Dt * 4.0f) << "at rate 4 per second";
    // Each scroll of 100 is worth 0.02 * 100 = 2, so the limit is reached within a few frames and
    // the rest show that it holds.
    for (int i = 0; i < 30; ++i) {
        program.input.QueueValue(program.mouse->Scroll(), Vector2(0.0f, 100.0f));
        Frame();
    }
    EXPECT_FLOAT_EQ(Desktop().TargetZoom(), 2.5f);
    for (int i = 0; i < 30; ++i) {
        program.input.QueueValue(program.mouse->Scroll(), Vector2(0.0f, -100.0f));
        Frame();
    }
    EXPECT_FLOAT_EQ(Desktop().TargetZoom(), 7.0f);

    MakeElement();
    PointAt({150.0f, 150.0f});
    // If this scroll counted, the target would fall from 7 to 5.
    program.input.QueueValue(program.mouse->Scroll(), Vector2(0.0f, 100.0f));
    Frame();
    EXPECT_FLOAT_EQ(Desktop().TargetZoom(), 7.0f) << "no zoom over UI";
}

TEST_F(RoamingCameraInput, LeavingTheBaseResetsBehindTheBaseOnlyWhileTheBaseIsKnown) {
    Spawn(180.0f);
    program.input.QueuePress(program.mouse->RightButton());
    Frame();
    program.input.QueueValue(program.mouse->Delta(), Vector2(10.0f, 0.0f));
    Frame();
    // Kept so the checks below can tell an untouched yaw from a reset one.
    const float turned = Desktop().Yaw();
    ASSERT_GT(turned, 0.0f);

    LeaveBase();
    EXPECT_EQ(Desktop().Yaw(), turned) << "no base announced: nothing to reset to";
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Warning, "before the local tower base was announced"));

    Game::Tower::Testing::FakePlayerTowerBase base;
    base.inTowerDefaultPose = {Vector3{}, Quaternion::Euler(0, 30, 0)};
    auto& baseObject = program.scene->CreateGameObject("TowerBase");
    Game::Tower::Testing::FakePlayerTowerBase otherBase;
    // The other player's base is announced first and the local one second; the yaw of -150
    // expected below can come only from the local base's pose.
    program.Publish(Game::Tower::TowerBaseReadyEventArgs(&baseObject, "other", false, &otherBase));
    program.Publish(Game::Tower::TowerBaseReadyEventArgs(&baseObject, "me", true, &base));
    LeaveBase(PlayerInBaseState::LeftBase);
    LeaveBase(PlayerInBaseState::EnteredBase);
    EXPECT_EQ(Desktop().Yaw(), turned) << "only the start of leaving resets";
    LeaveBase();
    // The same half turn as on a spawn applies, and the result is kept as -150 rather than wrapped
    // to 210. Both handlers are reset, not just the one for this platform.
    EXPECT_FLOAT_EQ(Desktop().Yaw(), -150.0f) << "the base's yaw 30 - 180";
    EXPECT_FLOAT_EQ(OnScreen().Yaw(), -150.0f);

    program.Publish<Game::World::EntitySpawnEventArgs>(
        Game::Tower::TowerBaseSpawnEventArgs(&baseObject, true, EntitySpawnEventType::DeSpawned));
    // Brings the yaw back to 0 first, so a reset to the forgotten base would show as -150.
    Desktop().ResetValues();
    LeaveBase();
    EXPECT_EQ(Desktop().Yaw(), 0.0f) << "a despawned base is forgotten";
}

class OnScreenRoamingCameraInput : public RoamingCameraInput {
protected:
    // The base constructor has finished by the time the touchscreen is added, so program is ready
    // to take the device.
    OnScreenRoamingCameraInput() : RoamingCameraInput(RuntimePlatform::Android) {
        screen = &program.input.AddDevice<Platform::Input::Touchscreen>();
    }
    // Queues the state of the first finger for the next Frame. Calling it again without a release
    // carries on the same touch, so where it began still counts.
    void Touch(Vector2 position, Vector2 delta) {
        program.input.QueuePress(screen->Touch(0)["press"]);
        program.input.QueueValue(screen->Touch(0)["position"], position);
        program.input.QueueValue(screen->Touch(0)["delta"], delta);
    }

    Platform::Input::Touchscreen* screen = nullptr;
};

TEST_F(OnScreenRoamingCameraInput, ADragTurnsUnlessItBeganOnUIAndAPinchZoomsWithoutTurning) {
    MakeElement();
    Spawn(180.0f);
    // The first hit test only prepares itself.
    Frame();
    // The touch lands on the element without moving, then travels off it with a delta, which is
    // the order that makes it a drag begun on the UI.
    Touch({150.0f, 150.0f}, {});
    Frame();
    Touch({300.0f, 300.0f}, {10.0f, 0.0f});
    Frame();
    EXPECT_EQ(OnScreen().Yaw(), 0.0f) << "the drag began on the panel";
    EXPECT_EQ(Desktop().Yaw(), 0.0f) << "the desktop handler is off on a phone";
    // Ending the touch in a separate frame lets the next one have its own starting point, off the
    // element.
    program.input.QueueRelease(screen->Touch(0)["press"]);
    Frame();

    Touch({400.0f, 400.0f}, {});
    Frame();
    Touch({410.0f, 400.0f}, {10.0f, 0.0f});
    Frame();
    EXPECT_NEAR(OnScreen().Yaw(), Dt * 10.0f * 10.0f, 1e-4f);

    const float yaw = OnScreen().Yaw();
    // The finger still sends the delta that turned the camera by 2 degrees before, so an unchanged
    // yaw shows the pinch taking precedence. The zoom target grows to 5 + 0.02 * 20 = 5.4.
    pinch->result = PinchInputResult::PinchInput;
    pinch->value = 20.0f;
    Touch({420.0f, 400.0f}, {10.0f, 0.0f});
    Frame();
    EXPECT_EQ(OnScreen().Yaw(), yaw) << "a pinch does not pan";
    EXPECT_FLOAT_EQ(OnScreen().TargetZoom(), 5.0f + Dt * 20.0f);
}

}  // namespace
}  // namespace Game::Input
