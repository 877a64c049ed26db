/*
 * Drives the camera controller, its view types and the handlers around it on a stepped engine,
 * with a fake input source in place of real devices. The fixture puts the controller and its input
 * handler on the main camera object; tests then add the view types they need and attach a
 * character, either directly or through a spawn message. View modes, game states and spawns arrive
 * through the container's brokers, so the switcher and the spawn handler are constructed from the
 * container before anything is published. The combat tests keep a second view type in reserve, so
 * they can switch a view on and off and look at what it leaves behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CameraWorld.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/PlayerInput.h"
#include "Platform/Character/Testing/FakeInputSource.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Time.h"
#include "game/world/Cameras/CameraController.h"
#include "game/world/Cameras/CameraControllerHandler.h"
#include "game/world/Cameras/CameraPlayerSpawnHandler.h"
#include "game/world/Cameras/CameraSceneContent.h"
#include "game/world/Cameras/CameraViewTypes.h"
#include "game/world/Cameras/CameraViewsSwitcher.h"
#include "game/world/Cameras/CustomCameraUpdater.h"
#include "game/world/Cameras/CustomThirdPersonCombat.h"

namespace Game::World {
namespace {

using Game::Startup::GameViewMode;
using Platform::Engine::GameObject;
using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;

// Vectors are compared by the length of their difference, because rotated directions carry
// rounding errors that an exact comparison would trip over.
float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

class CameraControllerTest : public Testing::CameraWorld {
protected:
    // The base fixture's constructor has already run, so the main camera object exists and both
    // components go onto it.
    CameraControllerTest() {
        controller = cameraObject->AddComponent<CameraController>();
        handler = cameraObject->AddComponent<CustomCameraControllerHandler>();
    }

    // A character facing +x with a player input fed by the fake source.
    GameObject& MakeCharacter(const char* name = "Character") {
        GameObject& character = scene->CreateGameObject(name);
        // A turn of 90 degrees about y takes forward from +z to +x, so the character's direction
        // cannot be mistaken for that of an unrotated camera.
        character.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
        // The source is the fixture's own, so an axis or button set on it reaches whichever
        // character has been attached.
        character.AddComponent<Platform::Character::PlayerInput>()->SetSource(&input);
        character.AddComponent<Platform::Character::CharacterLocomotion>();
        return character;
    }

    Platform::Character::Testing::FakeInputSource input;
    // Both components belong to the camera object; these pointers only observe them.
    CameraController* controller = nullptr;
    CustomCameraControllerHandler* handler = nullptr;
};

TEST_F(CameraControllerTest, TheLookDirectionFollowsTheCharacterInRoamingAndTheCameraInTheTowerView) {
    auto& rig = controller->AddViewType<RigDrivenCamera>();
    auto* switcher = scene->CreateGameObject("Switcher").AddComponent<CameraViewsSwitcher>();
    switcher->cameraController = controller;
    switcher->Construct(*container);
    GameObject& character = MakeCharacter();
    controller->SetCharacter(&character);
    // The brain looks along +z from where its one camera stands.
    Virtual("Tower", {0, 10, -20}, 10);
    // One update by hand makes the tower camera current, so the brain has a +z direction to report
    // before the first check.
    brain->ManualUpdate();
    SetViewMode(GameViewMode::Tower);
    // Set to the opposite of what the tower view wants, and after the mode change, so the false
    // below has to come from the game state message.
    rig.UsePlayerLookDirection = true;

    PublishGameState(std::make_shared<Game::Startup::GameReadyEventArgs>("s1"));
    EXPECT_FALSE(rig.UsePlayerLookDirection) << "the game is in the tower view";
    EXPECT_LT(Distance(controller->LookDirection(), Vector3::Forward()), 0.001f);

    SetViewMode(GameViewMode::Roaming);
    EXPECT_TRUE(rig.UsePlayerLookDirection);
    EXPECT_LT(Distance(controller->LookDirection(), Vector3::Right()), 0.001f) << "along the character";
    auto* locomotion = character.GetComponent<Platform::Character::CharacterLocomotion>();
    EXPECT_EQ(locomotion->GetLookSource(), controller) << "the character walks relative to the camera's answer";

    PublishGameState(std::make_shared<Game::Startup::GameLoadingPlatformDataEventArgs>("s1"));
    EXPECT_TRUE(rig.UsePlayerLookDirection) << "any state change applies the current mode";
    SetViewMode(GameViewMode::Tower);
    EXPECT_FALSE(rig.UsePlayerLookDirection);
}

TEST_F(CameraControllerTest, TheRigDrivenViewLeavesTheCameraWhereItStandsUntilTheBrainShowsACamera) {
    controller->AddViewType<RigDrivenCamera>();
    // The pose is away from the origin and no virtual camera exists yet, so a view that wrote some
    // default pose would be caught by the checks below.
    cameraObject->GetTransform().SetPositionAndRotation({4, 30, -60}, Quaternion::Euler(10, 20, 0));
    engine.Steps(3);
    EXPECT_LT(Distance(cameraObject->GetTransform().GetPosition(), {4, 30, -60}), 0.001f);
    EXPECT_LT(Distance(controller->LookDirection(), Quaternion::Euler(10, 20, 0) * Vector3::Forward()), 0.001f);

    // The first camera a brain shows is a cut, so there is no blend to wait for before the
    // positions match.
    Virtual("Roaming", {1, 2, 3}, 10);
    engine.Steps(2);
    EXPECT_LT(Distance(cameraObject->GetTransform().GetPosition(), {1, 2, 3}), 0.001f) << "then it follows the brain";
}

TEST_F(CameraControllerTest, OnlyTheLocalPlayersCharacterIsAttachedAndADespawnDetachesIt) {
    controller->AddViewType<RigDrivenCamera>();
    auto* spawns = cameraObject->AddComponent<CameraPlayerSpawnHandler>();
    spawns->Construct(*container);
    int attachments = 0;
    // The counter is declared before the connection and so outlives it; the callback writes to it
    // by reference.
    auto connection = controller->OnAttachCharacter([&attachments](GameObject*) { ++attachments; });
    GameObject& local = MakeCharacter("Local");
    GameObject& other = MakeCharacter("Other");

    // Two messages that must be refused for different reasons: the first is a player's but not the
    // local one's, the second has the flag set but is the plain entity type. The flag alone is
    // therefore not enough to attach a character.
    PublishSpawn(PlayerSpawnEventArgs(&other, false, EntitySpawnEventType::Spawned));
    PublishSpawn(EntitySpawnEventArgs(&other, true, EntitySpawnEventType::Spawned));
    EXPECT_EQ(controller->Character(), nullptr) << "another player's character, or no player at all";
    EXPECT_FALSE(controller->IsInitialized());

    PublishSpawn(PlayerSpawnEventArgs(&local, true, EntitySpawnEventType::Spawned));
    EXPECT_EQ(controller->Character(), &local);
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_EQ(handler->GetPlayerInput(), local.GetComponent<Platform::Character::PlayerInput>());

    PublishSpawn(PlayerSpawnEventArgs(&local, true, EntitySpawnEventType::DeSpawned));
    EXPECT_EQ(controller->Character(), nullptr);
    EXPECT_FALSE(controller->IsInitialized());
    EXPECT_EQ(handler->GetPlayerInput(), nullptr);
    EXPECT_EQ(local.GetComponent<Platform::Character::CharacterLocomotion>()->GetLookSource(), nullptr)
        << "the despawned character no longer looks through the camera";
    // One call for the attach and one for the detach; the two refused messages added none.
    EXPECT_EQ(attachments, 2);
}

TEST_F(CameraControllerTest, WithoutAPlayerInputTheHandlerReadsNothing) {
    controller->AddViewType<RigDrivenCamera>();
    int raised = 0;
    auto subscription = controller->SubscribeEvent("Zoom", [&raised](float) { ++raised; });
    // A pooled event is taken, filled in and registered, and at the end unregistered and returned,
    // in that order.
    ActiveInputEvent* zoom = controller->GetPooledInputEvent();
    zoom->AxisName = "Mouse ScrollWheel";
    zoom->EventName = "Zoom";
    handler->RegisterInputEvent(zoom);
    // The axis is already off rest before there is a character, so the silence that follows comes
    // from the missing player input and not from a resting axis.
    input.SetAxis("Mouse ScrollWheel", 1.0f);
    engine.Steps(2);
    EXPECT_EQ(raised, 0) << "no character, no input";

    controller->SetCharacter(&MakeCharacter());
    engine.Steps(2);
    EXPECT_EQ(raised, 2) << "one raise per frame while the axis is not at rest";
    // Unregistering comes first, so the handler no longer holds the event when the pool may hand
    // it out again.
    handler->UnregisterInputEvent(zoom);
    controller->ReturnPooledInputEvent(zoom);
}

TEST_F(CameraControllerTest, TheVirtualCameraViewsReportTheirCamerasPose) {
    GameObject& character = MakeCharacter();
    controller->SetCharacter(&character);
    auto* shot = Virtual("Shot", {3, 4, 5}, 1);
    // Half a turn about y points the camera along -z, which differs from the character's +x and
    // lets the last checks tell the two sources apart.
    shot->GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));
    auto& rig = controller->AddViewType<ThirdPersonRigView>();
    rig.virtualCamera = shot;
    auto& tower = controller->AddViewType<HomeTowerView>();
    tower.virtualCamera = shot;
    // The casts give both views their common base type, which the braced list needs to have a
    // single element type.
    for (ViewType* view : {static_cast<ViewType*>(&rig), static_cast<ViewType*>(&tower)}) {
        EXPECT_LT(Distance(view->Move(false), {3, 4, 5}), 0.001f) << view->GetTypeName();
        // Non-zero input is passed in, yet the rotation must stay that of the virtual camera.
        EXPECT_LT(Quaternion::Angle(view->Rotate(1, 1, false), Quaternion::Euler(0, 180, 0)), 0.01f);
        EXPECT_FALSE(view->FirstPersonPerspective());
    }
    // Here the two views part: with the same camera assigned, the rig view answers +x from the
    // character and the tower view -z from the camera.
    EXPECT_LT(Distance(rig.LookDirection(), Vector3::Right()), 0.001f) << "along the character";
    EXPECT_LT(Distance(tower.LookDirection(), Vector3::Back()), 0.001f) << "along the tower camera";
    EXPECT_EQ(tower.Pitch(), 0.0f);
    EXPECT_EQ(tower.LookDirectionDistance(), 0.0f);
}

TEST_F(CameraControllerTest, TheWorldsCameraContentPutsTheRigAndItsPartsTogether) {
    GameObject& eye = scene->CreateGameObject("Eye");
    const std::vector<GameObject*> injected = CameraSceneContent::Build(eye);
    // A fatal check, because the second element is read by index further down.
    ASSERT_EQ(injected.size(), 2u);
    EXPECT_NE(eye.GetComponent<Platform::Camera::CameraBrain>(), nullptr);
    auto* eyeController = eye.GetComponent<CameraController>();
    ASSERT_NE(eyeController, nullptr);
    ASSERT_NE(eyeController->ActiveViewType(), nullptr);
    EXPECT_EQ(eyeController->ActiveViewType()->GetTypeName(), RigDrivenCamera::TypeName);
    EXPECT_NE(eye.GetComponent<CustomCameraControllerHandler>(), nullptr);
    EXPECT_NE(eye.GetComponent<CameraPlayerSpawnHandler>(), nullptr);
    GameObject* updater = injected[1];
    EXPECT_NE(updater->GetComponent<CustomCameraUpdater>(), nullptr);
    ASSERT_NE(updater->GetComponent<CameraViewsSwitcher>(), nullptr);
    EXPECT_EQ(updater->GetComponent<CameraViewsSwitcher>()->cameraController.Get(), eyeController);
}

// Adds the combat view behind the rig view, plus helpers that switch between the two.
class CombatViewTest : public CameraControllerTest {
protected:
    CustomThirdPersonCombat& MakeCombat(float sensitivity) {
        // The rig view is active first; the combat view waits to be chosen.
        controller->AddViewType<RigDrivenCamera>();
        auto& combat = controller->AddViewType<CustomThirdPersonCombat>();
        // Set before the view is activated, because activation decides from the sensitivity
        // whether a zoom input is registered at all.
        combat.stepZoomSensitivity = sensitivity;
        return combat;
    }
    // A fatal check inside a helper leaves the helper and not the test, so the test body runs on
    // after a failed switch.
    void Activate(ViewType& view) { ASSERT_TRUE(controller->SetViewType(view)); }
    // The front view type is the rig view because MakeCombat adds it first; a test that adds
    // another view before it would switch to that one instead.
    void Deactivate() { ASSERT_TRUE(controller->SetViewType(*controller->ViewTypes().front())); }
};

TEST_F(CombatViewTest, ASensitivityOfZeroRegistersNothingAndNeverZooms) {
    auto& combat = MakeCombat(0.0f);
    controller->SetCharacter(&MakeCharacter());
    Activate(combat);
    EXPECT_TRUE(handler->RegisteredInputEvents().empty());
    input.SetAxis("Mouse ScrollWheel", 1.0f);
    engine.Steps(5);
    EXPECT_EQ(combat.StepZoom(), 0.0f);
    EXPECT_FALSE(controller->HasEventSubscribers(CustomThirdPersonCombat::StepZoomEventId));
}

TEST_F(CombatViewTest, ActivationsLeaveNoInputEventOrSubscriptionBehind) {
    auto& combat = MakeCombat(1.0f);
    // Repeating the switch makes a leak add up: one event left behind would give a size of 2 in
    // the second round.
    for (int i = 0; i < 10; ++i) {
        Activate(combat);
        EXPECT_EQ(handler->RegisteredInputEvents().size(), 1u);
        EXPECT_TRUE(controller->HasEventSubscribers(CustomThirdPersonCombat::StepZoomEventId));
        Deactivate();
    }
    EXPECT_TRUE(handler->RegisteredInputEvents().empty());
    EXPECT_FALSE(controller->HasEventSubscribers(CustomThirdPersonCombat::StepZoomEventId));
}

TEST_F(CombatViewTest, TheStepZoomStopsAtItsLimitsAndMovesTheOffsetsDepth) {
    // The sensitivity is far larger than the zoom range, so a single frame overshoots and the
    // limit has to hold it.
    auto& combat = MakeCombat(100.0f);
    combat.LookOffset = {0.5f, 0.0f, -4.0f};
    // Run by hand after the offset is set, since the depths expected below count from this offset:
    // -4 + 1 = -3 at full zoom and -4 + 0 = -4 at none.
    combat.Awake();
    controller->SetCharacter(&MakeCharacter());
    Activate(combat);
    input.SetAxis("Mouse ScrollWheel", 1.0f);
    // Holding the axis for more than one frame shows that the zoom stays at the limit instead of
    // adding up.
    engine.Steps(3);
    EXPECT_EQ(combat.StepZoom(), 1.0f) << "the maximum of the limit";
    EXPECT_FLOAT_EQ(combat.CurrentOffset().z, -3.0f);
    input.SetAxis("Mouse ScrollWheel", -1.0f);
    engine.Steps(3);
    EXPECT_EQ(combat.StepZoom(), 0.0f) << "the minimum of the limit";
    EXPECT_FLOAT_EQ(combat.CurrentOffset().z, -4.0f);
}

// A damping value as set on the view, and the depth the offset has after one move from 0 towards a
// target of 1.
struct DampingCase {
    float damping;
    float expectedZ;
};

class CombatDamping : public CombatViewTest, public ::testing::WithParamInterface<DampingCase> {};

TEST_P(CombatDamping, TheLookOffsetEasesByTheClampedDamping) {
    auto& combat = MakeCombat(100.0f);
    combat.zoomDamping = GetParam().damping;
    controller->SetCharacter(&MakeCharacter());
    Activate(combat);
    input.SetAxis("Mouse ScrollWheel", 1.0f);
    engine.Step();
    // Back at rest, so no further zoom is added and the damping alone shapes the result.
    input.SetAxis("Mouse ScrollWheel", 0.0f);
    // The zoom went to 1 this frame; the move of the next frame eases the offset.
    combat.LookOffset = {0, 0, 0};
    // Called directly instead of through a step, so exactly one easing is applied before the
    // check.
    combat.Move(false);
    EXPECT_FLOAT_EQ(combat.LookOffset.z, GetParam().expectedZ);
}

// The damping is clamped to the range 0 to 1 and used as the share of the way to go: 2 becomes 1
// and reaches 1, -1 becomes 0 and stays at 0, and 0.5 ends at 0.5.
INSTANTIATE_TEST_SUITE_P(Damping, CombatDamping,
                         ::testing::Values(DampingCase{2.0f, 1.0f}, DampingCase{-1.0f, 0.0f}, DampingCase{0.5f, 0.5f}));

TEST_F(CombatViewTest, RotationWaitsForAConditionalButtonWhenThereAreAny) {
    auto& combat = MakeCombat(0.0f);
    GameObject& character = MakeCharacter();
    combat.playerInput = character.GetComponent<Platform::Character::PlayerInput>();
    combat.conditionalRotationInputNames = {"Fire2"};
    controller->SetCharacter(&character);
    Activate(combat);
    // A step is needed for a frame time above zero; with a zero one the expected yaw would be 0
    // with or without the button.
    engine.Step();
    ASSERT_GT(Platform::Engine::Time::DeltaTime(), 0.0f);
    // Puts the yaw back to 0, so both checks count from a known start.
    combat.Reset(Quaternion::Identity());
    combat.Rotate(10.0f, 0.0f, false);
    EXPECT_EQ(combat.Yaw(), 0.0f) << "no button held";
    input.Press("Fire2");
    combat.Rotate(10.0f, 0.0f, false);
    // The input is scaled by 7.5 and by the frame time: a frame of 0.02 would give 10 * 7.5 * 0.02
    // = 1.5. No step lies between the press and this line, so the same frame time applies to both
    // sides.
    EXPECT_NEAR(combat.Yaw(), 10.0f * 7.5f * Platform::Engine::Time::DeltaTime(), 0.0001f);
}

}  // namespace
}  // namespace Game::World
