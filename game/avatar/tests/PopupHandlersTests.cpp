/*
 * Checks the scene side of an avatar customisation by driving start, update and end through a
 * PopupWorld and reading the state the handlers leave behind. The fixture puts the camera,
 * interface-layer and model-turning handlers into one container, so they run side by side in its
 * tests. A start takes effect once a tower base has been reported, which the fixture does up front
 * and one test takes back. Some results are read straight after the event, others after a few
 * engine steps. Separate tests cover the view-mode toggles, the start button and the shipped text
 * table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/VirtualCamera.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/UIObjects.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/avatar/Popup/AvatarCustomizationHandlers.h"
#include "game/avatar/Popup/StartAvatarCustomizationButton.h"
#include "game/avatar/tests/PopupWorld.h"

namespace Game::Avatar::Testing {
namespace {

using Game::Startup::UserInterfaceFlags;
using Platform::Engine::Quaternion;
using Section = AvatarCustomizationUpdateSection;

// The scene's handlers around a customisation: the interface layers, the cameras and the
// turning of the model, each injected on its own object.
class PopupHandlersTest : public ::testing::Test {
protected:
    // The world and base members are initialised before this body runs, so both can be used here.
    // Each handler object gets its components first and is injected afterwards.
    PopupHandlersTest() {
        cameras = &AvatarCustomizationPopupContent::BuildCameras(*world.program.scene);
        world.program.container->InjectGameObject(cameras->GetGameObject());
        auto& ui = world.program.scene->CreateGameObject("UIHandler");
        layers = ui.AddComponent<AvatarCustomizationUIHandler>();
        world.program.container->InjectGameObject(ui);
        auto& turning = world.program.scene->CreateGameObject("Turning");
        rotate = turning.AddComponent<Game::UI::UIDragRotate>();
        movement = turning.AddComponent<AvatarCustomizationPlayerMovementHandler>();
        // Linked before the injection below, so the handler already has its drag component when
        // the container processes the object.
        movement->uiDragRotate = rotate;
        world.program.container->InjectGameObject(turning);
        // The turning handler is not handed this object. The turning test expects it to find the
        // model under the character by itself.
        auto& model = world.program.scene->CreateGameObject("Model");
        model.GetTransform().SetParent(&world.character->GetTransform(), false);
        model.AddComponent<Platform::Engine::Animator>();
        modelTransform = &model.GetTransform();
        // With a base reported here, a later Start acts at once instead of waiting for one.
        world.TowerBaseReady(&base);
    }
    UserInterfaceFlags Flags() { return world.program.Settings().UserInterfaceFlags(); }
    void Update(Section section, const char* component) {
        world.Publish(AvatarCustomizationUpdateEventArgs(world.avatar, section, component));
    }
    // The angle between two rotations has no direction: a model turned to 320 degrees reads 40,
    // the same as one turned to 40. That is enough for the checks against zero, but not for
    // telling left from right.
    float Yaw() const { return Quaternion::Angle(modelTransform->GetLocalRotation(), Quaternion::Identity()); }
    bool Enabled(const Platform::Engine::VirtualCamera* camera) const { return camera->IsEnabled(); }

    PopupWorld world;
    // Must stay below world: members are initialised in declaration order, and this one is created
    // in world's scene.
    Platform::Engine::GameObject& base = world.program.scene->CreateGameObject("TowerBase");
    AvatarCustomizationCameraHandler* cameras = nullptr;
    AvatarCustomizationUIHandler* layers = nullptr;
    Game::UI::UIDragRotate* rotate = nullptr;
    AvatarCustomizationPlayerMovementHandler* movement = nullptr;
    Platform::Engine::Transform* modelTransform = nullptr;
};

// A bit set by someone else has to survive both the start, which adds three bits, and the end,
// which takes the same three away. Overwriting the whole value in either step would lose
// DisableTopmostUI.
TEST_F(PopupHandlersTest, TheLayersHideFromStartToEndAndOtherBitsStay) {
    world.program.Run(world.program.Settings().SetUserInterfaceFlagsAsync(UserInterfaceFlags::DisableTopmostUI));
    world.Start();
    world.program.engine.Steps(2, 0.02);
    EXPECT_EQ(Flags(), UserInterfaceFlags::DisableTopmostUI | UserInterfaceFlags::DisableTowerUI |
                           UserInterfaceFlags::DisableWorldUI | UserInterfaceFlags::DisableHUDUI);
    // An edit in the middle of the customisation must not upset what the end restores.
    Update(Section::Head, "hair");
    world.End();
    world.program.engine.Steps(2, 0.02);
    EXPECT_EQ(Flags(), UserInterfaceFlags::DisableTopmostUI);
}

// The three cameras share priority 100, so priority cannot choose between them. The handler has to
// enable the one for the edited section and disable the other two.
TEST_F(PopupHandlersTest, TheCameraOfTheEditedRegionIsLiveFromStartToEnd) {
    EXPECT_FALSE(cameras->camerasParent->IsActiveSelf()) << "off until a customisation";
    for (const auto* camera : {cameras->cameraFullBody, cameras->cameraHead, cameras->cameraBack}) {
        EXPECT_EQ(camera->GetPriority(), 100);
    }
    world.Start();
    EXPECT_TRUE(cameras->camerasParent->IsActiveSelf());
    EXPECT_EQ(cameras->cameraHead->GetFollow(), &world.character->GetTransform());
    struct Case {
        Section section;
        Platform::Engine::VirtualCamera* live;
    };
    // FullBody comes round again at the end, so a camera that was live before has to become the
    // latest one once more.
    for (const Case& c : {Case{Section::FullBody, cameras->cameraFullBody}, Case{Section::Head, cameras->cameraHead},
                          Case{Section::Back, cameras->cameraBack}, Case{Section::FullBody, cameras->cameraFullBody}}) {
        SCOPED_TRACE(static_cast<int>(c.section));
        Update(c.section, "hair");
        EXPECT_EQ(cameras->SelectedCamera(), c.live);
        for (const auto* camera : {cameras->cameraFullBody, cameras->cameraHead, cameras->cameraBack}) {
            EXPECT_EQ(Enabled(camera), camera == c.live);
        }
        // Live among the cameras of the engine: the highest priority, activated last.
        const auto active = Platform::Engine::VirtualCamera::AllActive();
        // Stops here on an empty list, because calling back() on it would be undefined.
        ASSERT_FALSE(active.empty());
        EXPECT_EQ(active.back(), c.live);
    }
    world.End();
    EXPECT_FALSE(cameras->camerasParent->IsActiveSelf());
}

TEST_F(PopupHandlersTest, AStartBeforeAnyTowerBaseActsOnlyWhenOneBecomesReady) {
    // Takes back the base the fixture's constructor reported, so the start below finds none.
    world.TowerBaseReady(nullptr);
    world.Start();
    world.program.engine.Steps(2, 0.02);
    EXPECT_FALSE(cameras->camerasParent->IsActiveSelf());
    EXPECT_EQ(Flags(), UserInterfaceFlags::None);
    world.TowerBaseReady(nullptr);
    EXPECT_FALSE(cameras->camerasParent->IsActiveSelf()) << "a report without a base keeps the gate shut";
    // The pending start is carried out now, without a second Start call.
    world.TowerBaseReady(&base);
    world.program.engine.Steps(2, 0.02);
    EXPECT_TRUE(cameras->camerasParent->IsActiveSelf());
    EXPECT_EQ(Flags(), UserInterfaceFlags::DisableTowerUI | UserInterfaceFlags::DisableWorldUI |
                           UserInterfaceFlags::DisableHUDUI);
    // Handled once: a second report replays nothing.
    cameras->camerasParent->SetActive(false);
    // The parent was switched off by hand just above, so a replayed start would show up as the
    // parent being active again.
    world.TowerBaseReady(&base);
    EXPECT_FALSE(cameras->camerasParent->IsActiveSelf());
}

// Whether the model turns depends on how far it is from the wanted direction, and the limit
// differs by case: 15 degrees for a new base avatar, 80 for the head. Under the limit the
// student's own turning is kept.
TEST_F(PopupHandlersTest, TheModelTurnsBackTowardsTheRegionBeingEdited) {
    modelTransform->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    world.Start();
    EXPECT_EQ(movement->Target(), modelTransform);
    EXPECT_NEAR(Yaw(), 0.0f, 0.01f) << "faces forward at the start";
    // The component matters as well as the section: baseAvatarName and kidify both come with
    // FullBody, yet only the former turns the model. For the back, 60 and 320 are 260 degrees
    // apart one way and 100 the other, and the shorter way counts.
    struct Case {
        const char* name;
        float turned;
        Section section;
        const char* component;
        float expectedYaw;
    };
    for (const Case& c : {
             Case{"a new avatar within 15 degrees", 10.0f, Section::FullBody, "baseAvatarName", 10.0f},
             Case{"a new avatar past 15 degrees", 40.0f, Section::FullBody, "baseAvatarName", 0.0f},
             Case{"the head within 80 degrees", 40.0f, Section::Head, "hair", 40.0f},
             Case{"the head past 80 degrees", 100.0f, Section::Head, "hair", 0.0f},
             Case{"the back, 100 degrees from 320", 60.0f, Section::Back, "backpack", 320.0f},
             Case{"the full body never turns", 120.0f, Section::FullBody, "kidify", 120.0f},
         }) {
        SCOPED_TRACE(c.name);
        modelTransform->SetLocalEulerAngles({0.0f, c.turned, 0.0f});
        Update(c.section, c.component);
        // Ten steps of 0.1 give the turn one second of engine time. The poses at start and end are
        // checked without any step.
        world.program.engine.Steps(10, 0.1);
        // Compares whole rotations rather than Euler angles, since 320 and -40 degrees are the
        // same pose written differently.
        EXPECT_NEAR(Quaternion::Angle(modelTransform->GetLocalRotation(),
                                      Quaternion::AngleAxis(c.expectedYaw, {0.0f, 1.0f, 0.0f})),
                    0.0f, 0.05f);
    }
    modelTransform->SetLocalEulerAngles({0.0f, 50.0f, 0.0f});
    world.End();
    EXPECT_NEAR(Yaw(), 0.0f, 0.01f) << "faces forward again at the end";
}

TEST(ToggleCustomizationUIsHandlerTest, EachObjectShowsOnlyOutsideTheModeItHasNoPlaceIn) {
    PopupWorld world;
    auto& towerOnly = world.program.scene->CreateGameObject("HiddenInTower");
    auto& roamingOnly = world.program.scene->CreateGameObject("HiddenInRoaming");
    auto& handlerObject = world.program.scene->CreateGameObject("Toggles");
    auto* handler = handlerObject.AddComponent<ToggleCustomizationUIsHandler>();
    // The null entry stands for an unfilled slot in the list; the handler has to pass over it and
    // still treat the real object.
    handler->disabledInTowerMode = {&towerOnly, nullptr};
    handler->disabledInRoamingMode = {&roamingOnly};
    world.program.container->InjectGameObject(handlerObject);
    // The object in towerOnly is on the tower mode's disabled list, so it is active in Roaming and
    // off in Tower. The other object is the reverse.
    struct Case {
        Game::Startup::GameViewMode mode;
        bool towerOnlyActive;
        bool roamingOnlyActive;
    };
    for (const Case& c : {Case{Game::Startup::GameViewMode::Roaming, true, false},
                          Case{Game::Startup::GameViewMode::Tower, false, true}}) {
        auto set = world.program.Settings().SetGameViewModeAsync(c.mode);
        // The mode is stored asynchronously, so the engine runs until the write completes. Two
        // further steps then pass before the objects are read.
        world.program.engine.StepUntil([&set] { return set.IsCompleted(); }, 10);
        world.program.engine.Steps(2, 0.02);
        EXPECT_EQ(towerOnly.IsActiveSelf(), c.towerOnlyActive);
        EXPECT_EQ(roamingOnly.IsActiveSelf(), c.roamingOnlyActive);
    }
}

TEST(StartAvatarCustomizationButtonTest, OnlyThePrimaryButtonStartsACustomisation) {
    PopupWorld world;
    auto& canvas = *world.program.canvasRect;
    auto& hudButton = Platform::Ui::UIObjects::Create("CustomizeButton", canvas);
    auto& caption = Platform::Ui::UIObjects::Create("Caption", hudButton);
    // The label has to exist before the attach call, which is expected to fill in its text.
    auto* label = caption.GetGameObject().AddComponent<Platform::Ui::Label>();
    // A name that matches no object under the canvas gives null rather than a new button.
    EXPECT_EQ(AvatarCustomizationPopupContent::AttachStartButton(canvas, "Nowhere"), nullptr);
    StartAvatarCustomizationButton* button =
        AvatarCustomizationPopupContent::AttachStartButton(canvas, "CustomizeButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(label->GetText(), "Customise");
    // Injected after attaching, so the new component is on the object when the container handles
    // it.
    world.program.container->InjectGameObject(hudButton.GetGameObject());
    Platform::Ui::PointerEventData click(nullptr);
    for (const auto pressed :
         {Platform::Ui::PointerEventData::InputButton::Right, Platform::Ui::PointerEventData::InputButton::Middle,
          Platform::Ui::PointerEventData::InputButton::Left}) {
        // One event object is reused with a different button for each click, so three clicks in
        // total must add up to a single start.
        click.button = pressed;
        button->OnPointerClick(click);
    }
    EXPECT_EQ(world.service->Starts, 1);
}

TEST(AvatarCustomizationLocalizationTest, TheShippedTableHoldsTheWindowsTexts) {
    // The built-in defaults and the JSON table hold the same texts, so a text changed in one place
    // has to be changed in the other too.
    auto shipped = Base::Serialization::ConfigAssetLoader::Parse<AvatarCustomizationLocalizationDatabase>(
        Platform::Testing::ReadSourceFile("content/localization/AvatarCustomizationLocalizationDatabase.json"),
        "shipped");
    ASSERT_TRUE(shipped) << shipped.Error();
    EXPECT_EQ(shipped.Value(), AvatarCustomizationLocalizationDatabase{}) << "the table and the built-in texts agree";
}

}  // namespace
}  // namespace Game::Avatar::Testing
