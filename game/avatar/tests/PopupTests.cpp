/*
 * Tests the customisation popup from its picker control up to the whole window. The picker is
 * checked alone first, for its index, its reports and its clear action. The popup tests then fill
 * the avatar's record, open the window through a PopupWorld and press its controls. What counts
 * afterwards is the record, the announced updates and the number of times the service applied the
 * look. Opening announces and applies once by itself, so tests that count later changes empty both
 * lists after opening.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Toggle.h"
#include "game/avatar/Popup/AvatarSelectControl.h"
#include "game/avatar/tests/PopupWorld.h"
#include "game/ui/api/UIPopup.h"

namespace Game::Avatar::Testing {
namespace {

using Section = AvatarCustomizationUpdateSection;
using Game::Profile::AvatarCustomizationData;

// An index of -1 means nothing is picked. Next from there lands on 0 by plain addition, but
// previous needs its own rule: -1 - 1 = -2 would wrap to 1 in a list of three, while the last
// entry, 2, is expected.
TEST(AvatarSelectControlTest, StepsWrapAroundTheEndsAndClearPicksNothingOrRunsItsAction) {
    PopupWorld world;
    // The fields from index on are expectations: the final index, the values passed to the change
    // callback in order, and how often the clear action ran.
    struct Case {
        const char* name;
        int start;
        int length;
        bool withClear;
        std::function<void(AvatarSelectControl&)> press;
        int index;
        std::vector<int> reported;
        int clears;
    };
    const auto next = [](AvatarSelectControl& c) { c.OnNextButton(); };
    const auto previous = [](AvatarSelectControl& c) { c.OnPreviousButton(); };
    const auto clear = [](AvatarSelectControl& c) { c.OnClearButton(); };
    // Clear has two forms. Without an action it picks -1 and reports it; with one it runs the
    // action and leaves both the index and the reports alone.
    const std::vector<Case> cases{
        {"next from nothing", -1, 3, false, next, 0, {0}, 0},
        {"previous from nothing", -1, 3, false, previous, 2, {2}, 0},
        {"next past the end", 2, 3, false, next, 0, {0}, 0},
        {"previous before the start", 0, 3, false, previous, 2, {2}, 0},
        {"next in the middle", 1, 3, false, next, 2, {2}, 0},
        {"empty list ignores next", -1, 0, false, next, -1, {}, 0},
        {"empty list ignores previous", -1, 0, false, previous, -1, {}, 0},
        {"clear without an action", 1, 3, false, clear, -1, {-1}, 0},
        {"clear with an action", 1, 3, true, clear, 1, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new control for each case, so no index carries over from the one before.
        auto* control = world.program.scene->CreateGameObject("Picker").AddComponent<AvatarSelectControl>();
        std::vector<int> reported;
        int clears = 0;
        // Setting the start index must not call the callback: starting at 1 and pressing next is
        // expected to report just 2. The explicit Cleared type is needed because a lambda and
        // nullptr have no common type for the conditional.
        control->Init(
            c.start, c.length, [&reported](int index) { reported.push_back(index); },
            c.withClear ? AvatarSelectControl::Cleared([&clears] { ++clears; }) : nullptr);
        c.press(*control);
        EXPECT_EQ(control->Index(), c.index);
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(clears, c.clears);
    }
}

// Runs a popup on an avatar that already has hair, a weapon and a base avatar, so the pickers for
// these open on an entry other than the first.
class PopupTest : public ::testing::Test {
protected:
    // These choices give the indices the opening test expects: Hair_B is 2 after none and Hair_A,
    // axe is 1 after sword, and Kid_B is 1 after Kid_A.
    PopupTest() {
        world.Record().Hair = "Hair_B";
        world.Record().SelectedWeapon = "axe";
        world.Record().BaseAvatarName = "Kid_B";
        world.BuildPopup();
    }
    AvatarCustomizationPopup& Popup() { return *world.popup; }
    // Drops the update and the applied look that opening causes, so a test sees just the results
    // of its own presses. A test about the opening itself calls world.Start() instead.
    void Open() {
        world.Start();
        world.announcements.clear();
        world.service->Updated.clear();
    }

    PopupWorld world;
};

TEST_F(PopupTest, OpeningOffersFreeAndOwnedItemsAndAnnouncesTheBaseAvatarOnce) {
    world.Start();
    EXPECT_TRUE(Popup().popup->IsVisible());
    EXPECT_EQ(Popup().EditedAvatar(), world.avatar);
    // The look is applied once and announced as a full-body base-avatar change.
    ASSERT_EQ(world.Updates().size(), 1u);
    EXPECT_EQ(world.Updates()[0].Section, Section::FullBody);
    EXPECT_EQ(world.Updates()[0].Component, "baseAvatarName");
    EXPECT_EQ(world.service->Updated.size(), 1u);

    // An empty field shows in two ways. Where the list begins with a none entry, as for backpacks
    // and hats, the index is 0; where it has no such entry, as for the left hand, colour styles
    // and faces, it is -1.
    struct Case {
        const char* name;
        AvatarSelectControl* control;
        int length;
        int index;
    };
    // Priced items nobody owns are left out; attachments have "none" first, hands none.
    for (const Case& c : std::vector<Case>{
             {"base avatars: Kid_A free, Kid_B owned", Popup().avatarSelectControl, 2, 1},
             {"hair: none, Hair_A, Hair_B", Popup().hairSelectControl, 3, 2},
             {"right hand: sword, axe (bow unowned, stick has no pickup)", Popup().rightHandSelectControl, 2, 1},
             {"left hand: shield", Popup().leftHandSelectControl, 1, -1},
             {"backpacks: none, Backpack_A", Popup().backpackSelectControl, 2, 0},
             {"hats: none, Hat_A, Hat_B", Popup().hatsAndHelmetsSelectControl, 3, 0},
             {"colour styles, all", Popup().colorStyleSelectControl, 2, -1},
             {"faces, the normal ones", Popup().faceSelectControl, 3, -1},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->Length(), c.length);
        EXPECT_EQ(c.control->Index(), c.index);
    }
    EXPECT_FLOAT_EQ(Popup().bodyScaleControl->GetMinValue(), 0.9f);
    EXPECT_FLOAT_EQ(Popup().bodyScaleControl->GetMaxValue(), 1.25f);
    // The slider runs opposite to the stored value: 0.6 on the slider stands for a femininity of
    // 0.4 in the record.
    EXPECT_FLOAT_EQ(Popup().femininityControl->GetValue(), 0.6f) << "shows 1 - femininity";

    world.End();
    EXPECT_FALSE(Popup().popup->IsVisible());
    EXPECT_EQ(Popup().EditedAvatar(), nullptr);
    // The end has already cleared the edited avatar, so this late press must not reach the service
    // as a stop.
    Popup().OnButtonOK();
    EXPECT_TRUE(world.service->Stops.empty()) << "OK without an avatar does nothing";
}

// Cancel is hidden when the avatar is the local player and also a first-time user. Either
// condition alone leaves it visible.
TEST_F(PopupTest, AFirstTimeStudentCanOnlyConfirm) {
    struct Case {
        bool local;
        bool firstTime;
        bool cancelShown;
    };
    for (const Case& c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, true}}) {
        SCOPED_TRACE(std::to_string(c.local) + std::to_string(c.firstTime));
        // Both values are set before Start, and each round ends again, so the button's state is
        // worked out anew for every case.
        world.avatar->IsLocalPlayer = c.local;
        world.Record().FirstTimeUser = c.firstTime;
        world.Start();
        EXPECT_EQ(Popup().cancelButton->GetGameObject().IsActiveSelf(), c.cancelShown);
        world.End();
    }
    // The last case left a remote first-time user, so cancel is visible here. It is expected to
    // stop with false and OK with true. Pressing cancel does not clear the edited avatar by
    // itself, which is why the OK that follows still counts.
    world.Start();
    Popup().cancelButton->GetOnClick().Invoke();
    Popup().OnButtonOK();
    EXPECT_EQ(world.service->Stops, (std::vector<bool>{false, true}));
}

// The cases share one open popup and one record, so they build on each other and their order
// matters. Clearing the right hand, for example, follows the case that put the sword there.
TEST_F(PopupTest, EachControlWritesItsFieldAndAnnouncesItsSectionAndComponent) {
    using Data = AvatarCustomizationData;
    // The component is both the label in a failure trace and the exact name the update must carry.
    // The written check looks at the record after the press.
    struct Case {
        const char* component;
        std::function<void(AvatarCustomizationPopup&)> act;
        std::function<bool(const Data&)> written;
        Section section;
    };
    // The expected values follow from wrapping. Hair starts on Hair_B, the last of three, so next
    // lands on the none entry and empties the field. Backpack starts on none, so previous goes to
    // the last entry, Backpack_A. The right hand goes from axe at 1 round to sword at 0.
    const std::vector<Case> cases{
        {"hair", [](auto& p) { p.hairSelectControl->OnNextButton(); }, [](const Data& d) { return !d.Hair; },
         Section::Head},
        {"avatarGlasses", [](auto& p) { p.glassesSelectControl->OnPreviousButton(); },
         [](const Data& d) { return d.AvatarGlasses == "Glasses_A"; }, Section::Head},
        {"backpack", [](auto& p) { p.backpackSelectControl->OnPreviousButton(); },
         [](const Data& d) { return d.Backpack == "Backpack_A"; }, Section::Back},
        {"colorStyle", [](auto& p) { p.colorStyleSelectControl->OnNextButton(); },
         [](const Data& d) { return d.ColorStyle == "Color_Red"; }, Section::FullBody},
        {"idleAnimation", [](auto& p) { p.animationSelectControl->OnPreviousButton(); },
         [](const Data& d) { return d.IdleAnimation == "Idle_Bouncy"; }, Section::FullBody},
        {"faceTexture", [](auto& p) { p.faceSelectControl->OnNextButton(); },
         [](const Data& d) { return d.FaceTexture == "Face_Happy"; }, Section::Head},
        {"selectedWeapon", [](auto& p) { p.rightHandSelectControl->OnNextButton(); },
         [](const Data& d) { return d.SelectedWeapon == "sword"; }, Section::FullBody},
        {"selectedWeapon", [](auto& p) { p.rightHandSelectControl->OnClearButton(); },
         [](const Data& d) { return !d.SelectedWeapon; }, Section::FullBody},
        {"selectedShield", [](auto& p) { p.leftHandSelectControl->OnNextButton(); },
         [](const Data& d) { return d.SelectedShield == "shield"; }, Section::FullBody},
        {"baseAvatarName", [](auto& p) { p.avatarSelectControl->OnNextButton(); },
         [](const Data& d) { return d.BaseAvatarName == "Kid_A"; }, Section::FullBody},
        {"kidify", [](auto& p) { p.kidifyControl->SetIsOn(false); }, [](const Data& d) { return !d.Kidify; },
         Section::FullBody},
        {"shortHands", [](auto& p) { p.shortArmsControl->SetIsOn(true); }, [](const Data& d) { return d.ShortHands; },
         Section::FullBody},
        {"bodySizeFactor", [](auto& p) { p.bodyScaleControl->SetValue(1.2f); },
         [](const Data& d) { return d.BodySizeFactor == 1.2f; }, Section::FullBody},
        {"bodySizeFactor", [](auto& p) { p.bodyScaleControlReset->GetOnClick().Invoke(); },
         [](const Data& d) { return d.BodySizeFactor == 1.0f; }, Section::FullBody},
        {"headRoundnessFactor", [](auto& p) { p.jawScaleControl->SetValue(0.7f); },
         [](const Data& d) { return d.HeadRoundnessFactor == 0.7f; }, Section::Head},
        {"headRoundnessFactor", [](auto& p) { p.jawScaleControlReset->GetOnClick().Invoke(); },
         [](const Data& d) { return d.HeadRoundnessFactor == 1.0f; }, Section::Head},
        // The slider at its maximum means no femininity at all.
        {"femininity", [](auto& p) { p.femininityControl->SetValue(1.0f); },
         [](const Data& d) { return d.Femininity == 0.0f; }, Section::FullBody},
    };
    // Both factors start away from the values the slider cases set, so those moves are real
    // changes. Each reset then starts from what the case before it set: 1.2 back to 1.0, and 0.7
    // back to 1.0.
    world.Record().BodySizeFactor = 1.1f;
    world.Record().HeadRoundnessFactor = 0.9f;
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // Emptied for every case, so the counts below belong to a single press.
        world.announcements.clear();
        world.service->Updated.clear();
        c.act(Popup());
        EXPECT_TRUE(c.written(world.Record()));
        // Has to stop the test when the list is empty, since the next lines read its first entry.
        ASSERT_EQ(world.Updates().size(), 1u);
        EXPECT_EQ(world.Updates()[0].Component, c.component);
        EXPECT_EQ(world.Updates()[0].Section, c.section);
        EXPECT_EQ(world.service->Updated.size(), 1u) << "the look is applied once";
    }
}

// Choosing a hat empties the mask field and choosing a mask empties the hat field. The base
// avatar's clear button runs an action of its own: it empties the attachments but keeps the base
// avatar.
TEST_F(PopupTest, AHatAndAMaskAreNeverWornTogetherAndClearingTheBaseAvatarTakesTheAttachmentsOff) {
    world.Record().MaskName = "Mask_A";
    world.Record().Backpack = "Backpack_A";
    world.Record().AvatarGlasses = "Glasses_A";
    Open();
    // The hat picker moves from none at 0 to Hat_A at 1. The mask picker must follow the emptied
    // field, or its next press would start from a mask no longer worn.
    Popup().hatsAndHelmetsSelectControl->OnNextButton();
    EXPECT_EQ(world.Record().HatOrHelmet, "Hat_A");
    EXPECT_FALSE(world.Record().MaskName.has_value());
    EXPECT_EQ(Popup().masksSelectControl->Index(), 0) << "refilled: the none entry";
    Popup().masksSelectControl->OnNextButton();
    EXPECT_EQ(world.Record().MaskName, "Mask_A");
    EXPECT_FALSE(world.Record().HatOrHelmet.has_value());
    // Two presses give two updates: taking the other item off is part of the same change and gets
    // no announcement of its own.
    EXPECT_EQ(world.Updates().size(), 2u);

    Popup().avatarSelectControl->OnClearButton();
    const AvatarCustomizationData& record = world.Record();
    for (const auto* field :
         {&record.Hair, &record.AvatarGlasses, &record.HatOrHelmet, &record.MaskName, &record.Backpack}) {
        EXPECT_FALSE(field->has_value());
    }
    EXPECT_EQ(record.BaseAvatarName, "Kid_B") << "the base avatar stays";
    EXPECT_EQ(world.Updates().back().Component, "baseAvatarName");
}

// The normal and the toothless faces are parallel lists, so one index means the same face in both.
// Face_Sad at 1 becomes Face_Sad_Toothless at 1, and switching back at 2 turns
// Face_Angry_Toothless into Face_Angry.
TEST_F(PopupTest, TheMissingToothKeepsTheFacesPlaceAndSwitchesToTheToothlessPicture) {
    world.Record().FaceTexture = "Face_Sad";
    Open();
    // The later checks rely on starting at 1, so the test stops if the face was not found there.
    ASSERT_EQ(Popup().faceSelectControl->Index(), 1);
    Popup().missingToothControl->SetIsOn(true);
    EXPECT_TRUE(world.Record().ToothMissing);
    EXPECT_EQ(world.Record().FaceTexture, "Face_Sad_Toothless");
    EXPECT_EQ(Popup().faceSelectControl->Index(), 1);
    EXPECT_EQ(world.Updates().back().Component, "toothMissing");
    EXPECT_EQ(world.Updates().back().Section, Section::Head);
    // The picker now walks the toothless list.
    Popup().faceSelectControl->OnNextButton();
    EXPECT_EQ(world.Record().FaceTexture, "Face_Angry_Toothless");
    Popup().missingToothControl->SetIsOn(false);
    EXPECT_EQ(world.Record().FaceTexture, "Face_Angry");
}

// Handle and fill are separate rectangles that must agree on where the value lies. World corners
// put them in the same coordinates whatever their parents are.
TEST_F(PopupTest, EachSlidersHandleStandsAtTheEndOfItsFill) {
    Open();
    for (Platform::Ui::Slider* slider :
         {Popup().bodyScaleControl, Popup().jawScaleControl, Popup().femininityControl}) {
        ASSERT_NE(slider, nullptr);
        ASSERT_NE(slider->GetHandleRect(), nullptr);
        ASSERT_NE(slider->GetFillRect(), nullptr);
        std::array<Platform::Engine::Vector3, 4> handle{};
        std::array<Platform::Engine::Vector3, 4> fill{};
        // The middle of the handle's bottom edge is compared with the fill's bottom-right corner.
        // A handle reaching from 90 to 110 has its middle at 100, so the fill must end at 100
        // within 0.01.
        slider->GetHandleRect()->GetWorldCorners(handle);
        slider->GetFillRect()->GetWorldCorners(fill);
        // Corners run bottom-left, top-left, top-right, bottom-right.
        EXPECT_NEAR((handle[0].x + handle[3].x) / 2.0f, fill[3].x, 0.01f) << slider->GetGameObject().GetName();
    }
}

// Guards against listeners piling up. If every opening added its own and none were removed, a
// single move after five openings would be applied and announced five times.
TEST_F(PopupTest, AfterSeveralOpeningsOneSliderMoveAppliesTheLookOnceAndAnnouncesOnce) {
    for (int opening = 0; opening < 4; ++opening) {
        world.Start();
        world.End();
    }
    // The fifth opening stays open for the moves and starts with empty lists.
    Open();
    // Every move has to change a value to be announced. The body scale reset comes last and has
    // something to undo because the first move set 1.1.
    const std::vector<std::function<void()>> moves{
        [this] { Popup().bodyScaleControl->SetValue(1.1f); },
        [this] { Popup().jawScaleControl->SetValue(0.8f); },
        [this] { Popup().femininityControl->SetValue(0.2f); },
        [this] { Popup().kidifyControl->SetIsOn(false); },
        [this] { Popup().bodyScaleControlReset->GetOnClick().Invoke(); },
    };
    for (std::size_t i = 0; i < moves.size(); ++i) {
        SCOPED_TRACE(i);
        world.announcements.clear();
        world.service->Updated.clear();
        moves[i]();
        EXPECT_EQ(world.Updates().size(), 1u);
        EXPECT_EQ(world.service->Updated.size(), 1u);
    }
}

// Showing a value and editing it must stay apart: a control being filled may not pass its own
// version of the value back to the record.
TEST_F(PopupTest, FillingTheControlsNeverWritesTheRecord) {
    // Out of the slider's range: showing it must not clamp what the student has.
    world.Record().BodySizeFactor = 1.4f;
    // An unknown name has to give -1 and not 0, because 0 is the none entry and would show the
    // student as having no hair chosen.
    world.Record().Hair = "Hair_Unknown";
    Open();
    // The body slider ends at 1.25, so a value written back from it would have turned 1.4 into
    // 1.25.
    EXPECT_FLOAT_EQ(world.Record().BodySizeFactor, 1.4f);
    EXPECT_EQ(world.Record().Hair, "Hair_Unknown");
    EXPECT_EQ(Popup().hairSelectControl->Index(), -1) << "a name matching nothing picks nothing";
}

}  // namespace
}  // namespace Game::Avatar::Testing
