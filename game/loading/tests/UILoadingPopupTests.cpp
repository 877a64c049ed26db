/*
 * Checks that a loading popup shared by overlapping operations closes only for the latest one, and
 * that its cancel control follows the cancellable flag. The fixture builds the popup by hand,
 * wires the component's fields and then injects the object. The tests drive it through Show and
 * Dismiss and read the result back through Text and Open.
 */
#include <string>

#include "Platform/Ui/UIObjects.h"
#include "game/loading/api/UILoadingPopup.h"
#include "game/ui/api/testing/PopupFixture.h"

namespace Game::Loading::Testing {
namespace {

class LoadingPopup : public UI::Testing::PopupTest {
protected:
    LoadingPopup() {
        UI::UIPopup& window = MakePopup("Loading");
        Platform::Engine::GameObject& root = window.GetGameObject();
        loading = root.AddComponent<UILoadingPopup>();
        loading->popup = &window;
        Platform::Ui::RectTransform& view =
            *window.ViewTransform()->GetGameObject().GetComponent<Platform::Ui::RectTransform>();
        loading->contentLabel =
            Platform::Ui::UIObjects::Create("Text", view).GetGameObject().AddComponent<Platform::Ui::Label>();
        Platform::Ui::RectTransform& cancel = Platform::Ui::UIObjects::Create("Cancel", view);
        loading->cancelSensor = cancel.GetGameObject().AddComponent<Platform::Ui::Image>();
        loading->cancellationButton = cancel.GetGameObject().AddComponent<Platform::Ui::Button>();
        // Comes last, when the popup, label, sensor and button fields are set, so that injection
        // meets a fully wired component.
        program.container->InjectGameObject(root);
    }
    std::string Text() const { return loading->contentLabel.Get()->GetText(); }
    bool Open() const { return loading->popup.Get()->IsVisible(); }

    UILoadingPopup* loading = nullptr;
};

TEST_F(LoadingPopup, OnlyTheCurrentOperationCanCloseIt) {
    const std::string a = loading->Show("Refreshing tower", false);
    const std::string b = loading->Show("Connecting", false);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), 36u);
    Settle();
    // The second Show replaced this id as the current one, so the call must leave the popup alone.
    loading->Dismiss(a);
    Settle();
    EXPECT_TRUE(Open()) << "a stale dismissal leaves the newer operation's popup";
    EXPECT_EQ(Text(), "Connecting");
    loading->Dismiss("not-an-operation");
    EXPECT_TRUE(Open());
    loading->Dismiss(b);
    EXPECT_FALSE(Open());
    EXPECT_EQ(loading->CurrentOperationId(), "");
    loading->Dismiss(b);  // twice: nothing left to close
    EXPECT_FALSE(Open());
}

TEST_F(LoadingPopup, TheCancelSensorFollowsCancellableAndTheButtonAborts) {
    loading->Show("Waiting", false);
    EXPECT_FALSE(loading->cancelSensor.Get()->IsEnabled());
    // Shown again with no Dismiss between, so the sensor has to be updated on each Show and not
    // just when the popup opens.
    loading->Show("Waiting, cancellable", true);
    EXPECT_TRUE(loading->cancelSensor.Get()->IsEnabled());
    // Runs the click handlers directly, without pointer input. The popup must be closed as soon as
    // they return, as no Settle follows.
    loading->cancellationButton.Get()->GetOnClick().Invoke();
    EXPECT_FALSE(Open());
    EXPECT_EQ(loading->CurrentOperationId(), "");
}

}  // namespace
}  // namespace Game::Loading::Testing
