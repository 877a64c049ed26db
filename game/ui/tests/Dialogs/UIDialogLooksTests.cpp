/*
 * Shows the message box in eight states and checks what is really drawn: the title-bar buttons,
 * the three kinds of icon and every other visible graphic. Each pass requests a dialog, settles
 * the picture download if the case has one, inspects the box and aborts it. All passes share one
 * pooled box, so the order of the cases matters: each also proves that nothing is left over from
 * the one before.
 */
#include <functional>
#include <string>
#include <vector>

#include "Platform/Ui/Label.h"
#include "Platform/Ui/UIRuntime.h"
#include "game/ui/api/Images/DownloadableRawImage.h"
#include "game/ui/api/testing/DialogFixture.h"
#include "game/ui/api/testing/DrawnPictures.h"
#include "game/ui/api/testing/LayoutBoxes.h"

namespace Game::UI::Testing {
namespace {

using Game::UI::Testing::BoxOf;
using Game::UI::Testing::Inside;
using Platform::Async::Task;

// The message box as the game's template builds it, on the full-HD canvas, read the way
// the renderer reads it.
class UIDialogLooks : public DialogTest {
protected:
    // The screen size belongs to the shared UI runtime and decides the layout, so it is set before
    // a test asks for its first box.
    UIDialogLooks() { Platform::Ui::UIRuntime::Current().SetScreenSize({1920.0f, 1080.0f}); }

    // The component must sit on an object with a RectTransform, since the result is dereferenced
    // unchecked.
    static const Platform::Ui::RectTransform& RectOf(const Platform::Engine::Component& component) {
        return *component.GetGameObject().GetComponent<Platform::Ui::RectTransform>();
    }
    // Stricter than the active flag of the object: a part can hold its place and still draw
    // nothing, as the icon does while it loads. A null component counts as not drawn.
    static bool Drawn(const Platform::Engine::Component* component) {
        return component && component->IsActiveAndEnabled();
    }
    // The dialog holds the icon through a more general type, so the cast finds the widget that
    // owns the raw image. Any other type gives null, which the caller asserts against.
    static Platform::Ui::RawImage* Downloaded(UIDialog& dialog) {
        auto* widget = dynamic_cast<DownloadableRawImage*>(dialog.downloadableImageComponent.Get());
        return widget ? widget->image.Get() : nullptr;
    }

    // A title-bar button shows exactly when asked for, and then draws its mark (`mark`
    // names the child that draws it) inside itself and itself inside the window.
    void ExpectTitleButton(const Platform::Ui::Button* button, bool shown, const std::string& mark,
                           const Platform::Ui::RectTransform& window) const {
        // A failed assertion leaves only this helper; the calling test goes on with its next
        // check.
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->GetGameObject().GetName());
        EXPECT_EQ(button->GetGameObject().IsActiveInHierarchy(), shown);
        // A hidden button draws no mark and needs no place, so there is nothing more to measure.
        if (!shown) return;
        std::vector<const Platform::Ui::Graphic*> marks;
        for (const Platform::Ui::Graphic* graphic : DrawnGraphics(button->GetGameObject())) {
            if (graphic->GetGameObject().GetName() == mark) marks.push_back(graphic);
        }
        // None would leave the button blank, and two would draw the mark twice.
        ASSERT_EQ(marks.size(), 1u) << "the button draws its " << mark;
        // The mark may be text or another graphic; only a text mark has characters to compare.
        if (const auto* label = dynamic_cast<const Platform::Ui::Label*>(marks[0])) {
            EXPECT_EQ(label->GetText(), "✕");
        }
        const auto box = BoxOf("button", RectOf(*button));
        EXPECT_GT(box.x1 - box.x0, 0.0f) << "the button has room";
        EXPECT_TRUE(Inside(BoxOf(mark, RectOf(*marks[0])), box)) << "the " << mark << " stands inside its button";
        EXPECT_TRUE(Inside(box, BoxOf("window", window))) << "the button stands inside the window";
    }
};

TEST_F(UIDialogLooks, EveryStateOfTheMessageBoxDrawsNoBlankPicture) {
    const auto picture = Base::Files::Testing::TestPicture("icon", 64, 64);
    const std::string loading = "https://pictures.test/loading.png";
    const std::string arrives = "https://pictures.test/arrives.png";
    const std::string fails = "https://pictures.test/fails.png";
    const std::string held = "https://pictures.test/held.png";
    const auto with = [](bool minimize, bool close, std::string url) {
        UIDialogOptions options = Message("Buy item?");
        options.minimizeButton = minimize;
        options.closeButton = close;
        options.iconUrl = std::move(url);
        return options;
    };
    struct Case {
        const char* state;
        UIDialogOptions options;
        // Runs once the dialog is up, because the showing itself requests the picture that Answer
        // then settles. Null where nothing has to be answered.
        std::function<void(UIDialog&)> arrange;
        bool iconShown;  // the downloaded icon's place is kept
        // Differs from iconShown while the picture loads or after it failed: the place is kept,
        // but nothing is drawn in it.
        bool iconDrawn;
    };
    // The loading case directly follows the loaded one, so the old picture would still be visible
    // if the reused box did not drop it. An address of blanks only counts as no address.
    const std::vector<Case> cases = {
        {"no icon, no title-bar buttons", with(false, false, ""), nullptr, false, false},
        {"no icon, both title-bar buttons", with(true, true, ""), nullptr, false, false},
        {"no icon, a blank address", with(true, false, "  "), nullptr, false, false},
        {"the icon loaded, minimize only", with(true, false, arrives),
         [this, arrives, picture](UIDialog&) { ASSERT_TRUE(pictures->Answer(arrives, picture)); }, true, true},
        {"the icon loading after a loaded one, close only (the purchase confirmation)", with(false, true, loading),
         nullptr, true, false},
        {"the icon failed, both title-bar buttons", with(true, true, fails),
         [this, fails](UIDialog&) { ASSERT_TRUE(pictures->Answer(fails, nullptr, false)); }, true, false},
        {"the icon held already, no title-bar buttons", with(false, false, held), nullptr, true, true},
        {"a sprite and a texture icon, no title-bar buttons",
         [with, picture] {
             UIDialogOptions options = with(false, false, "");
             options.iconSprite = TestSprite("sprite icon");
             options.iconTexture = picture;
             return options;
         }(),
         nullptr, false, false},
    };
    // Held before the request, so this icon is drawn without any Answer.
    pictures->cache[held] = picture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Task<UIDialogResult> result = service->ShowDialogAsync(c.options);
        UIDialog* dialog = Shown();
        ASSERT_NE(dialog, nullptr);
        if (c.arrange) c.arrange(*dialog);
        Settle();

        const Platform::Ui::RectTransform& window = *dialog->layoutRoot.Get();
        ExpectTitleButton(dialog->btnMinimize.Get(), c.options.minimizeButton, "Bar", window);
        ExpectTitleButton(dialog->btnClose.Get(), c.options.closeButton, "Cross", window);
        // Looks at the object's own switch, which tells whether the place is kept, apart from
        // whether a picture is drawn there.
        EXPECT_EQ(dialog->downloadableImageComponent.Get()->GetGameObject().IsActiveSelf(), c.iconShown);
        Platform::Ui::RawImage* icon = Downloaded(*dialog);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(Drawn(icon), c.iconDrawn);
        if (c.iconDrawn) {
            EXPECT_EQ(icon->GetTexture(), picture);
        }
        // Sprite and texture icons have graphics of their own. In the last case both are drawn
        // while the downloaded icon's place is off.
        EXPECT_EQ(Drawn(dialog->imgIcon.Get()), c.options.iconSprite != nullptr);
        EXPECT_EQ(Drawn(dialog->textureIcon.Get()), c.options.iconTexture != nullptr);
        // Goes through whatever is drawn rather than a list of known parts, so a graphic added to
        // the template later is checked too.
        for (const Platform::Ui::Graphic* graphic : DrawnGraphics(dialog->GetGameObject())) {
            // The dimmer is a plain wash by design.
            if (graphic != dialog->popup.Get()->background.Get()) {
                ExpectPainted(*graphic);
            }
        }

        // Ends the request so that the box goes back to the pool before the next case. Nothing is
        // waiting at that moment, which is why one box is enough here.
        dialog->Abort(true);
        Settle();
        ASSERT_TRUE(result.IsCompleted());
    }
    EXPECT_EQ(dialogsMade, 1) << "one pooled box served every state, each starting from what the one before left";
}

}  // namespace
}  // namespace Game::UI::Testing
