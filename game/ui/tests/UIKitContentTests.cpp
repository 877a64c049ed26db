/*
 * Opens the message box, the loading popup and the tooltip with their shipped content, then reads
 * back the labels, flags and scales they end up with. The fixture hands the shipped directory to
 * its base, which supplies the service, scope and canvas the tests share. A popup's visibility
 * flips inside the call, while window scaling and fades run over later frames, so the tests call
 * Settle before reading those.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "game/loading/api/LoadingPopupContent.h"
#include "game/loading/api/UILoadingPopup.h"
#include "game/ui/Config/UIComponentDirectoryContent.h"
#include "game/ui/Positioners/UIPointerFollower.h"
#include "game/ui/Tooltips/TooltipContent.h"
#include "game/ui/Tooltips/UITooltip.h"
#include "game/ui/api/PopupContent.h"
#include "game/ui/api/testing/DialogFixture.h"

namespace Game::UI::Testing {
namespace {

using Platform::Async::Task;

// The window kit's shipped content on the popup program: the queue's message box from
// the shipped directory, the loading popup and the tooltip, each built as the UI scene
// builds it and injected.
class ShippedWindows : public DialogTest {
protected:
    ShippedWindows() : DialogTest(UIComponentDirectoryContent::Build()) {}
};

TEST_F(ShippedWindows, TheQueuesMessageBoxOpensInTheDialogsContainerAndAnswers) {
    UIDialogOptions options;
    options.title = "Leave the quest?";
    options.content = "Your progress is kept.";
    // Only the yes button gets content. The no button keeps its default and has to stay inactive.
    options.yesButton = DialogButtonContent("Leave");
    options.switchButtonsLooks = true;
    Task<UIDialogResult> answer = service->ShowDialogAsync(options);
    Settle();

    // The service returns a task, not the dialog, so the open one is found in the container by its
    // popup's visibility. With none visible the pointer stays null, and the ASSERT ends the test
    // before it is dereferenced.
    UIDialog* shown = nullptr;
    for (UIDialog* dialog :
         referencer->dialogsContainer.Get()->GetGameObject().GetComponentsInChildren<UIDialog>(false)) {
        if (dialog->popup.Get()->IsVisible()) shown = dialog;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->txtTitle.Get()->GetText(), "Leave the quest?");
    EXPECT_EQ(shown->btnYes.Text.Get()->GetText(), "Leave");
    EXPECT_FALSE(shown->btnNo.Button.Get()->GetGameObject().IsActiveSelf());
    EXPECT_EQ(shown->btnYes.ButtonImage.Get()->GetOverrideSprite()->GetName(), "DialogNoLook")
        << "switched looks: the lone yes button wears the no look";
    EXPECT_EQ(Scale(*shown->popup.Get()), 1.0f) << "the window animation ends at full size";

    shown->btnYes.Button.Get()->GetOnClick().Invoke();
    Settle();
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.GetResult(), UIDialogResult::Yes);
    EXPECT_FALSE(shown->GetGameObject().IsActiveSelf()) << "back in the pool";
}

TEST_F(ShippedWindows, TheLoadingPopupShowsItsTextAndOnlyACancellableShowingLetsThePointerReachCancel) {
    Loading::UILoadingPopup& loading =
        Loading::LoadingPopupContent::BuildLoadingPopup(*program.canvasRect, PopupContent::WindowAnimation());
    // Built directly on the canvas, the popup has to be injected before its first Show.
    scope->InjectGameObject(loading.GetGameObject());
    EXPECT_FALSE(loading.popup.Get()->IsVisible()) << "hidden from the start";

    // This id belongs to the first showing. The second Show makes it stale, so dismissing with it
    // must leave "Connecting" open.
    const std::string id = loading.Show("Refreshing your tower", false);
    Settle();
    EXPECT_TRUE(loading.popup.Get()->IsVisible());
    EXPECT_EQ(loading.contentLabel.Get()->GetText(), "Refreshing your tower");
    EXPECT_FALSE(loading.cancelSensor.Get()->IsEnabled());
    loading.Show("Connecting", true);
    EXPECT_TRUE(loading.cancelSensor.Get()->IsEnabled());
    loading.Dismiss(id);
    EXPECT_TRUE(loading.popup.Get()->IsVisible()) << "a stale id closes nothing";
    // The second id was not kept: the cancel button closes the current showing without one.
    loading.cancellationButton.Get()->GetOnClick().Invoke();
    Settle();
    EXPECT_FALSE(loading.popup.Get()->IsVisible());
}

TEST_F(ShippedWindows, TheTooltipFollowsThePointerFadesAndNeverCatchesThePointer) {
    UITooltip& tooltip = TooltipContent::BuildTooltip(*program.canvasRect);
    Platform::Ui::CanvasGroup& group = *tooltip.tooltipView.Get();
    EXPECT_FALSE(tooltip.GetGameObject().IsActiveSelf());
    // A tooltip that caught rays would take the hover away from the element under it.
    EXPECT_FALSE(group.GetBlocksRaycasts());

    tooltip.SetContent("Coins you own", Platform::Ui::TextAnchor::LowerRight, {4.0f, 4.0f}, {}, 300.0f, false);
    tooltip.ToggleActive(true);
    Settle();
    EXPECT_TRUE(tooltip.GetGameObject().IsActiveSelf());
    EXPECT_EQ(group.GetAlpha(), 1.0f);
    EXPECT_EQ(tooltip.text.Get()->GetText(), "Coins you own");
    EXPECT_EQ(tooltip.text.Get()->TextMaxWidth(), 300.0f);
    const auto* follower = tooltip.GetGameObject().GetComponent<UIPointerFollower>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->anchor, Platform::Ui::TextAnchor::LowerRight) << "the placement reaches the follower";

    // The short overload with true sends the text to texText and empties the plain label, so one
    // label at a time has content. The anchor returns to the default instead of keeping
    // LowerRight.
    tooltip.SetContent("x^2", true);
    EXPECT_EQ(tooltip.text.Get()->GetText(), "");
    EXPECT_EQ(tooltip.texText.Get()->GetText(), "x^2");
    EXPECT_EQ(follower->anchor, tooltip.defaultAnchor);

    // Alpha 0 and the inactive object are read after the fade-out has run.
    tooltip.ToggleActive(false);
    Settle();
    EXPECT_FALSE(tooltip.GetGameObject().IsActiveSelf());
    EXPECT_EQ(group.GetAlpha(), 0.0f);
}

}  // namespace
}  // namespace Game::UI::Testing
