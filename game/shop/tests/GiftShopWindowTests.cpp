/*
 * Drives the gift shop on a 1920 by 1080 canvas and checks what a student sees and how the shop
 * opens and closes. The fixture turns canvas points and the Escape key into input events and
 * settles after them, so results can be read at once. One test walks the shop through its states
 * and measures the shown labels and pictures against window and masks; the other two try ways of
 * closing it and input that must leave it open. The table cases share one shop, so each starts by
 * reopening it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Testing/SourceTree.h"
#include "Platform/Ui/Font.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Masks.h"
#include "Platform/Ui/TextLayout.h"
#include "Platform/Ui/UIRuntime.h"
#include "Platform/Ui/Utf8.h"
#include "game/platformdata/api/StoreItem.h"
#include "game/platformdata/api/StudentExtendedAttribute.h"
#include "game/shop/tests/ShopScreensFixture.h"
#include "game/ui/api/UIPopupCloser.h"
#include "game/ui/api/testing/DrawnPictures.h"
#include "game/ui/api/testing/LayoutBoxes.h"

namespace Game::Shop::Testing {
namespace {

using Game::UI::Testing::Box;
using Game::UI::Testing::BoxOf;
using Game::UI::Testing::Inside;
using Game::UI::Testing::Messages;
using Platform::Engine::Vector2;

// Loads the file on the first call only; later calls share the same font. ExpectReadableAndPainted
// asserts that the pointer is set before it measures anything.
std::shared_ptr<const Platform::Ui::Font> UiFont() {
    static const Platform::Ui::FontLoadResult loaded =
        Platform::Ui::Font::LoadFromFile(Platform::Testing::SourceRoot() / "content/fonts/DejaVuSans.ttf");
    return loaded.Loaded;
}

// Takes only the font size from the label and turns wrapping off, so the result is the width the
// text needs, whatever the size of the label's box.
float Width(const Platform::Ui::Label& label, std::u32string_view text) {
    Platform::Ui::TextSettings settings;
    settings.fontSize = label.GetFontSize();
    settings.wordWrap = false;
    return Platform::Ui::TextLayout::Layout(UiFont().get(), text, settings).size.x;
}

std::vector<std::u32string> Words(const std::u32string& text) {
    std::vector<std::u32string> words;
    std::u32string word;
    // The added space closes the last word, so nothing has to be pushed after the loop. Runs of
    // separators give no empty words: "a  b" becomes "a" and "b".
    for (char32_t c : text + U' ') {
        if (c == U' ' || c == U'\n' || c == U'\t') {
            if (!word.empty()) words.push_back(std::exchange(word, {}));
        } else {
            word += c;
        }
    }
    return words;
}

// The gift shop on the full-HD canvas with the font the window draws, and the player's
// ways in and out of it: clicks through the event system at canvas points, keys through
// the input system's keyboard.
class GiftShopWindowTest : public ShopScreensTest {
protected:
    GiftShopWindowTest() {
        // Screen size and font are set before settling, so the layout the tests measure is built
        // from both.
        Platform::Ui::UIRuntime::Current().SetScreenSize({1920.0f, 1080.0f});
        Platform::Ui::UIRuntime::Current().SetDefaultFont(UiFont());
        Settle();
    }

    static Vector2 Centre(const Box& box) { return {(box.x0 + box.x1) / 2.0f, (box.y0 + box.y1) / 2.0f}; }
    // The object must have a RectTransform, because the result of GetComponent is dereferenced
    // unchecked.
    static Box BoxOfObject(const Platform::Engine::Component& component) {
        return BoxOf(component.GetGameObject().GetName(),
                     *component.GetGameObject().GetComponent<Platform::Ui::RectTransform>());
    }
    // Uses the view's rectangle, not the popup object's, because the popup's tree also holds the
    // dimmer that lies around the window.
    Box Window() const {
        return BoxOf("window",
                     *shop.Popup->ViewTransform()->GetGameObject().GetComponent<Platform::Ui::RectTransform>());
    }

    void ClickAt(Vector2 point) {
        // The move comes first because the press and the release are given no point of their own.
        program.inputModule->PointerMoved(0, point);
        program.inputModule->PointerPressed(0);
        program.inputModule->PointerReleased(0);
        Settle();
    }
    void Click(const Platform::Engine::Component& target) { ClickAt(Centre(BoxOfObject(target))); }
    // The key as the window delivers it: to the keyboard device, and to the field being
    // edited when there is one.
    void PressEscape() {
        // Press and release each get their own Update, so they are processed as two separate
        // changes. The edit key comes last: the keyboard press is handled while a field still has
        // focus, which lets a test check that one Escape ends the edit without also closing the
        // shop.
        program.input.QueuePress((*program.keyboard)["escape"]);
        program.input.Update();
        program.input.QueueRelease((*program.keyboard)["escape"]);
        program.input.Update();
        program.inputModule->EditKeyPressed(Platform::Ui::EditKey::Escape);
        Settle();
    }
    void OpenByClick() {
        Click(*shop.OpenButton);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(shop.Popup->IsVisible()) << "the Shop button opens the shop";
    }

    // Inside the window and inside every mask above it: nothing drawn is cut off.
    void ExpectInView(const Platform::Ui::Graphic& graphic, const std::string& name) const {
        const Box box = BoxOfObject(graphic);
        EXPECT_TRUE(Inside(box, Window())) << name << " sticks out of the window";
        // Starts at the parent, so a mask on the graphic's own object is not considered. Masks
        // that are not active are passed over because they clip nothing.
        for (const Platform::Engine::Transform* above = graphic.GetGameObject().GetTransform().GetParent(); above;
             above = above->GetParent()) {
            const auto* mask = above->GetGameObject().GetComponent<Platform::Ui::RectMask2D>();
            if (mask && mask->IsActiveAndEnabled()) {
                EXPECT_TRUE(Inside(box, BoxOfObject(*mask)))
                    << name << " is cut off by " << above->GetGameObject().GetName();
            }
        }
    }

    // Every label the open shop shows is wide enough for each of its words (the whole
    // line for one that does not wrap) and tall enough for its wrapped lines; every
    // picture shown has its texture (but the dimmer, a plain wash by design); everything
    // drawn stands inside the window.
    void ExpectReadableAndPainted(const std::string& state) {
        SCOPED_TRACE(state);
        ASSERT_TRUE(UiFont());
        const Box window = Window();
        EXPECT_TRUE(Inside(window, BoxOf("canvas", *program.canvasRect))) << "the window leaves the canvas";
        Platform::Engine::GameObject& root = shop.Popup->GetGameObject();
        int labels = 0;
        for (const Platform::Ui::Label* label : root.GetComponentsInChildren<Platform::Ui::Label>(false)) {
            // Labels that are off or empty show nothing, so they are neither measured nor counted
            // towards the minimum below.
            if (!label->IsActiveAndEnabled() || label->GetText().empty()) continue;
            ++labels;
            const std::string name = label->GetGameObject().GetName() + " \"" + label->GetText() + "\"";
            const Box box = BoxOfObject(*label);
            const float width = box.x1 - box.x0;
            const std::u32string& plain = label->GetParsedText().plain;
            // Wrapping can break a line between words but cannot narrow a word, so each word must
            // fit the width, and the height is then checked for the lines that this width
            // produces. The 0.01 absorbs float rounding: a label 100 wide accepts a word of
            // 100.005 and fails one of 100.02.
            if (label->GetEnableWordWrapping()) {
                for (const std::u32string& word : Words(plain)) {
                    EXPECT_GE(width + 0.01f, Width(*label, word))
                        << name << ": \"" << Platform::Ui::Utf8::Encode(word) << "\" is wider than its label";
                }
                EXPECT_LE(label->GetPreferredValues(width).y, box.y1 - box.y0 + 0.01f)
                    << name << ": its lines overflow its height";
            } else {
                EXPECT_GE(width + 0.01f, Width(*label, plain)) << name << ": the line is wider than its label";
            }
            ExpectInView(*label, name);
        }
        // Keeps the test from passing with next to nothing measured: at least four labels must
        // have been checked.
        EXPECT_GT(labels, 3) << "the shop shows its texts";
        for (const Platform::Ui::Graphic* graphic : Game::UI::Testing::DrawnGraphics(root)) {
            // The dimmer also reaches beyond the window, so ExpectInView would fail for it.
            if (graphic == shop.Popup->background.Get()) continue;
            Game::UI::Testing::ExpectPainted(*graphic);
            // Labels already went through ExpectInView in the loop above.
            if (!dynamic_cast<const Platform::Ui::Label*>(graphic)) {
                ExpectInView(*graphic, graphic->GetGameObject().GetName());
            }
        }
    }
};

// ---- the layout ----

TEST_F(GiftShopWindowTest, EveryStateOfTheOpenShopIsReadableAndDrawsNoBlankPicture) {
    const auto linked = [this] {
        // Replaces the whole list with a single attribute. This alone does not refresh the shop,
        // so the case that uses it calls UpdatePanel afterwards.
        State->Student->Attributes = std::vector<Game::PlatformData::StudentExtendedAttribute>(1);
        (*State->Student->Attributes)[0].AttributeKey = "Roblox Username";
        (*State->Student->Attributes)[0].AttributeValue = "ada_builds";
    };
    const auto prizes = [this](bool pictures) {
        std::vector<Game::PlatformData::StoreItem> items;
        for (const char* name : {"Kite", "Science kit with a microscope", "Book", "Headphones", "Puzzle"}) {
            items.push_back(Prize(name, 40, name));
        }
        // The items are in place before the tab is switched on, so the tab's load finds them.
        Database->Items = items;
        shop.PrizesToggle->SetIsOn(true);
        Settle();
        // Every request still waiting is answered (repaints overtook some): some pictures
        // arrive, the rest fail with no placeholder configured.
        const auto picture = Base::Files::Testing::TestPicture("prize", 64, 48);
        // The work happens in the loop condition, which ends once Answer returns false. With
        // pictures on, arrives alternates: the first request gets the picture, the second fails,
        // the third gets it again. With pictures off it stays false and they all fail.
        for (bool arrives = pictures;
             Pictures->Answer("https://images.test/prize.png", arrives ? picture : nullptr, arrives);
             arrives = pictures && !arrives) {}
        Settle();
    };
    struct Case {
        const char* state;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"the Robux tab, no account linked", [] {}},
        {"the Robux tab with an amount typed", [this] { Type(shop.Robux->robuxCurrencyPanels[0].amountField, "100"); }},
        {"the Robux tab, diamonds chosen", [this] { Press(shop.Robux->robuxCurrencyPanels[1].button); }},
        {"the Robux tab with a linked account",
         [this, linked] {
             linked();
             shop.Robux->UpdatePanel();
         }},
        {"the prize tab, loading",
         [this] {
             // Set before the tab is chosen, so the load is held from its start and the loading
             // state is still there when it is measured.
             Database->HoldItems = true;
             shop.PrizesToggle->SetIsOn(true);
             Settle();
         }},
        {"the prize tab, failed",
         [this] {
             Database->ItemsError = "The store is closed for the holidays";
             shop.PrizesToggle->SetIsOn(true);
             Settle();
         }},
        {"the prize tab with prizes, some without a picture", [prizes] { prizes(true); }},
        {"the prize tab with prizes, none with a picture", [prizes] { prizes(false); }},
        {"the prize tab with a range that cannot hold a price",
         [this, prizes] {
             prizes(true);
             // No price can be at least 50 and at most 20. The casts are unchecked, so both fields
             // must really be ExtendedInputField objects.
             Type(static_cast<Game::UI::ExtendedInputField*>(shop.Prizes->listAdaptor->minPriceInputField.Get()), "50");
             Type(static_cast<Game::UI::ExtendedInputField*>(shop.Prizes->listAdaptor->maxPriceInputField.Get()), "20");
         }},
    };
    for (const Case& c : cases) {
        // Closes without animation and clears the linked account, the hold and the error, so no
        // case inherits them from the one before. Items is not cleared here; the cases that show
        // prizes fill it themselves.
        shop.Popup->Toggle(false, Game::UI::UIElementVisibilityFlags::ForceChangeDontAnimate);
        State->Student->Attributes.reset();
        Database->HoldItems = false;
        Database->ItemsError.reset();
        Open();
        c.arrange();
        ExpectReadableAndPainted(c.state);
    }
}

// ---- the ways out ----

TEST_F(GiftShopWindowTest, TheCloseButtonEscapeAClickAroundTheWindowAndTheShopButtonEachCloseTheShop) {
    struct Case {
        const char* way;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"its close button", [this] { Click(*shop.CloseButton); }},
        {"Escape", [this] { PressEscape(); }},
        {"a click on the dimmer left of the window",
         [this] {
             // Level with the window's middle and 100 units left of its edge, so the window must
             // leave more than that free: with x0 at 400 the click lands at x 300.
             ClickAt({Window().x0 - 100.0f, Centre(Window()).y});
         }},
        {"a click on the dimmer below the window",
         [this] {
             // Canvas y grows upwards, so y0 is the lower edge and subtracting 40 goes below the
             // window.
             ClickAt({Centre(Window()).x, Window().y0 - 40.0f});
         }},
        {"a second click where the Shop button stands", [this] { Click(*shop.OpenButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Opening by a real click in each round also shows that the previous way out left the Shop
        // button reachable, which a dimmer still catching clicks would prevent.
        OpenByClick();
        // Checked before the act, so that the same flag being false afterwards proves a change.
        EXPECT_TRUE(program.Manager().IsInputPaused()) << "the open shop pauses game input";
        c.act();
        EXPECT_FALSE(shop.Popup->IsVisible());
        EXPECT_FALSE(program.Manager().IsInputPaused()) << "the closed shop gives game input back";
        EXPECT_FALSE(shop.Popup->background.Get()->GetRaycastTarget()) << "the hidden dimmer lets clicks through";
    }
}

TEST_F(GiftShopWindowTest, ClicksInsideTheWindowAndKeysMeantForOthersLeaveTheShopOpen) {
    OpenByClick();
    for (const Platform::Engine::Component* inside : std::initializer_list<const Platform::Engine::Component*>{
             shop.Robux->robuxAmountText, shop.Robux->robuxInstructionsText}) {
        Click(*inside);
        EXPECT_TRUE(shop.Popup->IsVisible()) << "a click on " << inside->GetGameObject().GetName();
    }
    // Eight units in from the left and upper edges, which hits the window near its corner instead
    // of a control.
    ClickAt({Window().x0 + 8.0f, Window().y1 - 8.0f});
    EXPECT_TRUE(shop.Popup->IsVisible()) << "a click on the window's own plate";
    Click(*shop.PrizesToggle);
    EXPECT_TRUE(shop.Popup->IsVisible());
    EXPECT_EQ(shop.Store->CurrentView(), shop.Prizes) << "a tab is clicked like any control";
    // The name field below is clicked by its position, so the first tab is brought back before
    // that.
    Click(*shop.RobuxToggle);

    // Escape while the student types a name restores the field; the next one closes.
    Game::UI::ExtendedInputField* name = shop.LinkPanel->robloxUsername;
    Click(*name);
    ASSERT_TRUE(name->IsFocused());
    // The field has focus during this press, so only the edit ends. The second press finds no
    // field being edited and reaches the shop.
    PressEscape();
    EXPECT_TRUE(shop.Popup->IsVisible()) << "Escape ends the edit first";
    EXPECT_FALSE(name->IsFocused());
    PressEscape();
    EXPECT_FALSE(shop.Popup->IsVisible());

    // With the confirmation in front, Escape is not the shop's.
    Open();
    Pick(Prize("Kite", 10));
    // Without this check the next Escape could be tested with no confirmation in front.
    ASSERT_TRUE(dialog->IsShowing());
    PressEscape();
    EXPECT_TRUE(shop.Popup->IsVisible()) << "the shop under the confirmation stays";
    // Once the confirmation is cancelled the same key closes the shop, which shows that only the
    // dialog was holding it back.
    Press(dialog->btnCancel.Button.Get());
    PressEscape();
    EXPECT_FALSE(shop.Popup->IsVisible());

    // A closed shop ignores the key.
    TakeLog();
    PressEscape();
    EXPECT_EQ(TakeLog(), Messages{}) << "nothing toggles while the shop is closed";
}

}  // namespace
}  // namespace Game::Shop::Testing
