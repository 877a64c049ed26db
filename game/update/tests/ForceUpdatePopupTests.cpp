/*
 * Exercises the popup on a platform without a store page, once through the message bus and dialog
 * queue and once by calling ShowAsync directly. The fixture assembles the window, labels and
 * button by hand and then injects them. The tests follow the tasks of the publish and of the
 * showing, since these tell whether the update check and the queue are still held.
 */
#include <string>

#include "Platform/Ui/UIObjects.h"
#include "game/loading/api/testing/PreGameFixture.h"
#include "game/update/api/ForceUpdatePopup.h"

namespace Game::Update::Testing {
namespace {

using Game::Startup::UpdateCheckResult;
using Platform::Async::Task;

// The popup on a Linux player, which has no store page.
class UpdatePopup : public Loading::Testing::PreGameTest {
protected:
    UpdatePopup() {
        UI::UIPopup& window = MakePopup("Update");
        Platform::Engine::GameObject& root = window.GetGameObject();
        forced = root.AddComponent<ForceUpdatePopup>();
        forced->popup = &window;
        Platform::Ui::RectTransform& view =
            *window.ViewTransform()->GetGameObject().GetComponent<Platform::Ui::RectTransform>();
        forced->titleText =
            Platform::Ui::UIObjects::Create("Title", view).GetGameObject().AddComponent<Platform::Ui::Label>();
        forced->messageText =
            Platform::Ui::UIObjects::Create("Message", view).GetGameObject().AddComponent<Platform::Ui::Label>();
        forced->updateButton =
            Platform::Ui::UIObjects::Create("Update", view).GetGameObject().AddComponent<Platform::Ui::Button>();
        // The handles are filled before injection because OnConstruct adds its listeners through
        // them, skips an empty one and does not bind again later.
        pregame->InjectGameObject(root);
    }
    // The returned publish task stays incomplete while the popup's handler waits for its dialog,
    // so it stands in for the stopped update check.
    Platform::Async::Task<void> Check(UpdateCheckResult result) {
        return pregame->Resolve<Platform::Bus::IAsyncPublisher<Game::Update::UpdateCheckEventArgs>>()->PublishAsync(
            std::make_shared<Game::Update::UpdateCheckEventArgs>(result), {});
    }
    bool Open() const { return forced->popup.Get()->IsVisible(); }

    ForceUpdatePopup* forced = nullptr;
};

TEST_F(UpdatePopup, WithoutAStorePageItShowsItsTextsWithoutTheButtonAndHoldsTheQueueUntilUpToDate) {
    Platform::Async::Task<void> check = Check(UpdateCheckResult::NewerVersionAvailable);
    // Requested while the popup is due or standing, so its appearance at the end shows that the
    // queue was released.
    Task<UI::UIDialogResult> later = service->ShowDialogAsync(Message("later"));
    Settle();
    ASSERT_TRUE(Open());
    EXPECT_EQ(forced->titleText.Get()->GetText(), "Update");
    EXPECT_EQ(forced->messageText.Get()->GetText(), "Please update");
    EXPECT_FALSE(forced->updateButton.Get()->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(check.IsCompleted()) << "the update check, and so the load, stays stopped";
    EXPECT_EQ(Shown(), nullptr) << "no queued dialog appears over it";
    EXPECT_FALSE(later.IsCompleted());

    Platform::Async::Task<void> upToDate = Check(UpdateCheckResult::UpToDate);
    // The second publish aborts the showing, and that in turn lets the first one finish, so both
    // are waited for.
    program.engine.StepUntil([&] { return upToDate.IsCompleted() && check.IsCompleted(); }, 10);
    EXPECT_TRUE(check.IsCompleted());
    EXPECT_FALSE(Open());
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Text(Shown()->txtContent), "later");
}

TEST_F(UpdatePopup, AShowingCompletesOnceWhenItsPopupIsHidden) {
    Task<UI::UIDialogResult> shown = forced->ShowAsync();
    // Hiding raises onHide, which completes the showing with Close. The coroutine then hides the
    // window itself, but by then _tcs is empty and the result stays Close. No frame is stepped
    // before the checks.
    forced->popup.Get()->Toggle(false);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.GetResult(), UI::UIDialogResult::Close);
    EXPECT_FALSE(forced->IsShowing());

    // The second showing has its own source, so the earlier Close does not carry over and the
    // game-state message can end this one with Abort.
    Task<UI::UIDialogResult> again = forced->ShowAsync();
    EXPECT_TRUE(Open());
    program.PublishGameState(std::make_shared<Game::Startup::GameAuthStateEventArgs>());
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.GetResult(), UI::UIDialogResult::Abort);
    EXPECT_FALSE(Open());
}

}  // namespace
}  // namespace Game::Update::Testing
