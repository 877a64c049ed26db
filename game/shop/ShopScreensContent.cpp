/*
 * Builds the gift shop's object tree in code: a popup window with a Robux page and a prize page,
 * the button that opens it and the purchase confirmation. BuildGiftShopScene makes the message
 * box, hands it to BuildGiftShop and then orders the finished roots on the canvas. BuildGiftShop
 * lays out the window, has one builder fill each page, and afterwards wires the store, the closer
 * and the manager to the parts made so far. Grid cells are not made up front: the grid receives a
 * callback that builds one through BuildShopItemCell.
 */
#include "game/shop/ShopScreensContent.h"

#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/ContentSizeFitter.h"
#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Masks.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UIObjects.h"
#include "game/audio/api/UISoundEffect.h"
#include "game/hud/api/Display/DropdownItems.h"
#include "game/hud/api/Display/HudLooks.h"
#include "game/shop/ItemsStoreUI.h"
#include "game/shop/LinkRobloxUsernamePanel.h"
#include "game/shop/PrizesShop.h"
#include "game/shop/RobuxShop.h"
#include "game/shop/ShopConfirmBuyPopup.h"
#include "game/shop/ShopGridListAdaptor.h"
#include "game/shop/ShopItemTemplate.h"
#include "game/shop/ShopUIManager.h"
#include "game/shop/ShopWidgets.h"
#include "game/shop/StoreItemImage.h"
#include "game/ui/api/Dialogs/DialogContent.h"
#include "game/ui/api/Dialogs/UIDialog.h"
#include "game/ui/api/Forms/ExtendedInputField.h"
#include "game/ui/api/PopupAnimationConfig.h"
#include "game/ui/api/PopupContent.h"
#include "game/ui/api/UIPopup.h"
#include "game/ui/api/UIPopupCloser.h"

namespace Game::Shop {

namespace {

using Platform::Engine::Color;
using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;
using Platform::Ui::TextAnchor;
using Platform::Ui::UIObjects;
using Looks = Game::Hud::HudLooks;

// The window on the 1920 x 1080 canvas, in its units, placed from its top-left corner:
// the title and the close button, the tabs under them, and the tab pages below, each
// page the whole area under the tabs.
constexpr Vector2 WindowSize{1240.0f, 900.0f};
constexpr float WindowRadius = 28.0f;
constexpr float Padding = 40.0f;
constexpr float Gap = 16.0f;
constexpr float TitleSize = 40.0f;
constexpr float BodySize = 24.0f;
constexpr float ControlHeight = 60.0f;
constexpr float ControlRadius = 14.0f;
constexpr Vector2 CloseSize{56.0f, 56.0f};
constexpr Vector2 TabSize{220.0f, ControlHeight};
// The tabs start at 108 and are 60 tall, so they end at 168 and leave 24 units above the pages.
// Their top is a literal in BuildGiftShop, so the two have to be moved together.
constexpr float PagesTop = 192.0f;
// 1240 - 2 * 40 = 1160 wide and 900 - 192 - 40 = 668 tall. The grid's cells and the instructions
// column are derived from this, so a new window size reaches them too.
constexpr Vector2 PageSize{WindowSize.x - 2.0f * Padding, WindowSize.y - PagesTop - Padding};

// The Robux page: the payment on the left, the instructions on the right.
constexpr float PaymentWidth = 540.0f;
// 540 + 40 = 580, which leaves the instructions the other 580 of the page's 1160.
constexpr float InstructionsLeft = PaymentWidth + Padding;
// Two selectors and the gap between them fill the payment column exactly: (540 - 16) / 2 = 262,
// and 262 + 16 + 262 = 540.
constexpr Vector2 SelectorSize{(PaymentWidth - Gap) / 2.0f, ControlHeight};
// The box stands on the page's bottom edge, so its top is at 668 - 232 = 436, clear of the redeem
// button, which ends at 336. A taller box eats into those 100 units.
constexpr Vector2 AccountSize{PaymentWidth, 232.0f};

// The prize page: the filters in a row, the grid under them; four cells a row, two rows
// in view, the cells filling the page's width.
constexpr int GridColumns = 4;
constexpr float CellSpacing = 20.0f;
// The filter row's 60 and one spacing of 20 put the grid's top at 80.
constexpr float GridTop = ControlHeight + CellSpacing;
// The spacing is taken out of each column's share: 1160 / 4 - 20 = 270. BuildGrid adds it back for
// the step, and four steps of 290 fill the 1160 exactly.
constexpr float CellWidth = PageSize.x / GridColumns - CellSpacing;
// Half of what the filters leave, less the spacing: (668 - 80) / 2 - 20 = 274. Two steps of 294
// then fill the 588 units in view.
constexpr float CellHeight = (PageSize.y - GridTop) / 2.0f - CellSpacing;
// The cell's height is fixed by the page, so a larger picture takes its height from the buy row:
// at 160 that row is 36 tall, at 180 it would be 16.
constexpr float PictureSize = 160.0f;
constexpr float ItemNameSize = 25.0f;

// Colours of the window's parts beyond the HUD's: the tabs, the boxes on the plate, the
// selectors of the currency that is not chosen and the text of a refusal.
constexpr Color TabOff{0.2f, 0.25f, 0.36f, 1.0f};
constexpr Color Inset{0.08f, 0.1f, 0.16f, 1.0f};
constexpr Color Unchosen{0.55f, 0.6f, 0.7f, 1.0f};
constexpr Color Placeholder{0.45f, 0.47f, 0.52f, 1.0f};
constexpr Color Warning{1.0f, 0.55f, 0.5f, 1.0f};

using Widgets::Caption;
using Widgets::Filling;
using Widgets::Placed;
using Widgets::Plate;

// Supplies the HUD's text colour as the default, so a caller names a colour only where the text
// should differ.
Platform::Ui::Label* Text(RectTransform& rect, const std::string& text, float size, TextAnchor alignment,
                          Color color = Looks::Text) {
    return Widgets::Text(rect, text, size, alignment, color);
}

// The rounded plate becomes the button's target graphic, and the caption is laid over it. No click
// listener is added here; the component that receives the returned pointer has to do that.
Platform::Ui::Button* AddButton(RectTransform& parent, const char* name, Vector2 at, Vector2 size, Color look,
                                const std::string& caption, Color captionColor = Looks::DarkText) {
    RectTransform& rect = Placed(parent, name, at, size);
    auto* button = rect.GetGameObject().AddComponent<Platform::Ui::Button>();
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    button->SetTargetGraphic(Plate(rect, ControlRadius, look));
    Caption(rect, caption, BodySize, captionColor);
    return button;
}

// A light field with dark text, and its hint while it is empty.
Game::UI::ExtendedInputField* AddInput(RectTransform& parent, const char* name, Vector2 at, Vector2 size,
                                       const std::string& hint) {
    RectTransform& rect = Placed(parent, name, at, size);
    auto* look = Plate(rect, ControlRadius, Looks::Field);
    auto* field = rect.GetGameObject().AddComponent<Game::UI::ExtendedInputField>();
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    field->SetTargetGraphic(look);
    // The hint and the typed text share this inset, size and alignment, so the text starts exactly
    // where the hint stood.
    constexpr float TextInset = 16.0f;
    Platform::Ui::Label* placeholder = Caption(rect, hint, BodySize, Placeholder, TextAnchor::MiddleLeft, TextInset);
    placeholder->GetGameObject().SetName("Placeholder");
    // Without wrapping a long hint or entry stays on the field's single line instead of breaking
    // into a second one that the height has no room for.
    placeholder->SetEnableWordWrapping(false);
    field->SetPlaceholder(placeholder);
    Platform::Ui::Label* text = Caption(rect, "", BodySize, Looks::DarkText, TextAnchor::MiddleLeft, TextInset);
    text->GetGameObject().SetName("Text");
    text->SetEnableWordWrapping(false);
    field->SetTextComponent(text);
    return field;
}

// Makes a new child rectangle for the text, so several labels can stand in one parent. The
// defaults suit quiet body text, centred vertically against a control of the same height.
Platform::Ui::Label* AddLabel(RectTransform& parent, const char* name, Vector2 at, Vector2 size,
                              const std::string& text, float fontSize = BodySize, Color color = Looks::QuietText,
                              TextAnchor alignment = TextAnchor::MiddleLeft) {
    return Text(Placed(parent, name, at, size), text, fontSize, alignment, color);
}

// Fixes the size, the corners and the colour of a tab that is off, so that tabs differ only in
// name, place and caption.
Platform::Ui::Toggle* AddTab(RectTransform& bar, const char* name, Vector2 at, const std::string& caption) {
    return Widgets::AddTab(bar, name, at, TabSize, ControlRadius, TabOff, caption, 28.0f);
}

// Builds two separate pieces on the page: the selector, placed at `left`, and the amount panel
// under both selectors. The result carries pointers to them for the caller to store; the page's
// tree holds the objects.
RobuxCurrencyPanel BuildCurrencyPanel(RectTransform& page, Game::Economy::GameCurrencyType currency, const char* name,
                                      float left, std::shared_ptr<Platform::Ui::Sprite> icon,
                                      const std::string& caption, const std::string& hint) {
    RobuxCurrencyPanel panel;
    panel.currency = currency;
    // The selector's look and colour are the Robux tab's to set: chosen or not.
    RectTransform& selector = Placed(page, (std::string(name) + "Selector").c_str(), {left, 44.0f}, SelectorSize);
    panel.image = selector.GetGameObject().AddComponent<Platform::Ui::Image>();
    panel.button = selector.GetGameObject().AddComponent<Platform::Ui::Button>();
    selector.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    // The same image is the button's graphic and panel.image, so a sprite or colour set through
    // the panel changes the button itself.
    panel.button->SetTargetGraphic(panel.image);
    constexpr float IconSize = 36.0f;
    // Centred in the selector's height: (60 - 36) / 2 = 12 above and below.
    RectTransform& iconRect =
        Placed(selector, "Icon", {20.0f, (ControlHeight - IconSize) / 2.0f}, {IconSize, IconSize});
    auto* iconImage = iconRect.GetGameObject().AddComponent<Platform::Ui::Image>();
    iconImage->SetSprite(std::move(icon));
    // The icon lies on top of the selector; if it took the pointer, it could get between a click
    // and the button's own graphic.
    iconImage->SetRaycastTarget(false);
    // Starts at 36 + 32 = 68, which is 12 past the icon's right edge, and is 262 - 36 - 44 = 182
    // wide, so it ends 12 before the selector's edge.
    AddLabel(selector, "Caption", {IconSize + 32.0f, 0.0f}, {SelectorSize.x - IconSize - 44.0f, ControlHeight}, caption,
             26.0f, Looks::DarkText);
    // Each currency's panel takes this same place, 20 under the selectors, so only one of them is
    // meant to be visible at a time. The joined name is a temporary that lives until Placed
    // returns.
    RectTransform& body =
        Placed(page, (std::string(name) + "Panel").c_str(), {0.0f, 124.0f}, {PaymentWidth, ControlHeight});
    panel.panel = &body.GetGameObject();
    panel.amountField = AddInput(body, "Amount", {0.0f, 0.0f}, {PaymentWidth, ControlHeight}, hint);
    // Limits typing to a whole number, so fractions of a coin or diamond cannot be entered.
    panel.amountField->SetContentType(Platform::Ui::InputField::ContentType::IntegerNumber);
    return panel;
}

// Shown while the student has no linked account: the name to link and the button that
// stores it, the platform's refusal under them.
void BuildLinkPanel(RectTransform& shared, RobuxShop& robux, ShopScreensContent::GiftShop& shop) {
    RectTransform& link = Filling(shared, "LinkRobloxUsername");
    robux.actionWhenNoRobloxUsername = {&link.GetGameObject()};
    auto* panel = link.GetGameObject().AddComponent<LinkRobloxUsernamePanel>();
    // The box less 20 on either side: 540 - 40 = 500.
    const float inner = AccountSize.x - 2.0f * 20.0f;
    AddLabel(link, "Title", {20.0f, 16.0f}, {inner, 32.0f}, "Link your Roblox account to redeem");
    constexpr float SubmitWidth = 144.0f;
    panel->robloxUsername =
        AddInput(link, "Username", {20.0f, 56.0f}, {inner - SubmitWidth - Gap, ControlHeight}, "Roblox username");
    // Right-aligned in the inner width: 20 + 500 - 144 = 376. The name field is 500 - 144 - 16 =
    // 340 wide and ends at 360, one gap before it. The position is kept because the loading text
    // uses it too.
    const Vector2 submitAt{20.0f + inner - SubmitWidth, 56.0f};
    panel->submitButton = AddButton(link, "Submit", submitAt, {SubmitWidth, ControlHeight}, Looks::Refill, "Link");
    RectTransform& loading = Placed(link, "Loading", submitAt, {SubmitWidth, ControlHeight});
    Text(loading, "Linking...", BodySize, TextAnchor::MiddleCenter, Looks::QuietText);
    // Starts hidden, since it covers the very place of the submit button.
    loading.GetGameObject().SetActive(false);
    panel->loadingContainer = &loading.GetGameObject();
    // Empty until there is something to report. It hangs from the top and is 84 tall, so a longer
    // message can wrap downwards, and it ends at 216 inside the box's 232.
    panel->errorText =
        AddLabel(link, "Error", {20.0f, 132.0f}, {inner, 84.0f}, "", 22.0f, Warning, TextAnchor::UpperLeft);
    robux.linkRobloxUsernamePanel = panel;
    shop.LinkPanel = panel;
}

// Returns the page's component. The link panel is handed back through `shop.LinkPanel` instead,
// which is why the half-filled result is passed in.
RobuxShop& BuildRobuxPage(RectTransform& page, ShopScreensContent::GiftShop& shop) {
    auto* robux = page.GetGameObject().AddComponent<RobuxShop>();
    AddLabel(page, "PayWith", {0.0f, 0.0f}, {PaymentWidth, 36.0f}, "Pay with");
    // The coin panel is built first, as a braced list is evaluated from left to right. The second
    // selector starts at 262 + 16 = 278 and ends at the column's 540.
    robux->robuxCurrencyPanels = {
        BuildCurrencyPanel(page, Game::Economy::GameCurrencyType::Coin, "Coin", 0.0f, Looks::Circle(Looks::Coin),
                           "Coins", "How many coins?"),
        BuildCurrencyPanel(page, Game::Economy::GameCurrencyType::Diamond, "Diamond", SelectorSize.x + Gap,
                           Looks::DiamondShape(Looks::Diamond), "Diamonds", "How many diamonds?")};
    // One white plate for both states, tinted: the chosen currency in the refill amber.
    const auto selectorLook = Looks::RoundedPanel(SelectorSize, ControlRadius, Color::White());
    // Both states share one sprite, so the colours below are the only thing that tells the chosen
    // selector from the other.
    robux->activePanelSprite = selectorLook;
    robux->inactivePanelSprite = selectorLook;
    robux->activePanelColor = Looks::Refill;
    robux->inactivePanelColor = Unchosen;

    robux->robuxAmountText =
        AddLabel(page, "RobuxAmount", {0.0f, 204.0f}, {PaymentWidth, 56.0f}, "", 36.0f, Looks::Text);
    constexpr Vector2 RedeemSize{260.0f, ControlHeight};
    robux->redeemButton = AddButton(page, "Redeem", {0.0f, 276.0f}, RedeemSize, Looks::Xp, "Redeem");
    // Same place and size as the redeem button, and therefore hidden at the start; the one is to
    // stand in for the other while a request runs.
    RectTransform& loading = Placed(page, "Loading", {0.0f, 276.0f}, RedeemSize);
    Text(loading, "Redeeming...", BodySize, TextAnchor::MiddleLeft, Looks::QuietText);
    loading.GetGameObject().SetActive(false);
    robux->loadingContainer = &loading.GetGameObject();

    RectTransform& shared = Placed(page, "Shared", {0.0f, PageSize.y - AccountSize.y}, AccountSize);
    // The plate is only a backdrop, so it does not take the pointer.
    Plate(shared, ControlRadius, Inset)->SetRaycastTarget(false);
    robux->sharedPanel = &shared.GetGameObject();
    // This view and the link panel both fill the shared box, one over the other. Each goes into
    // its own list on the Robux component, and those lists are what tell the two states apart.
    RectTransform& linked = Filling(shared, "Linked");
    robux->activeWhenHasRobloxUsername = {&linked.GetGameObject()};
    const float inner = AccountSize.x - 2.0f * 20.0f;
    AddLabel(linked, "Title", {20.0f, 16.0f}, {inner, 32.0f}, "Your Roblox account");
    robux->robloxUsernameText = AddInput(linked, "RobloxUsername", {20.0f, 56.0f}, {inner, ControlHeight}, "");
    // The field is used for its look alone: the linked name is shown in it but cannot be typed
    // over. That is also why it has no hint.
    robux->robloxUsernameText->SetReadOnly(true);
    BuildLinkPanel(shared, *robux, shop);

    RectTransform& column =
        Placed(page, "InstructionsPanel", {InstructionsLeft, 0.0f}, {PageSize.x - InstructionsLeft, PageSize.y});
    Plate(column, ControlRadius, Inset)->SetRaycastTarget(false);
    const float columnWidth = PageSize.x - InstructionsLeft;
    AddLabel(column, "Title", {24.0f, 20.0f}, {columnWidth - 48.0f, 40.0f}, "How to redeem", 30.0f, Looks::Text);
    // Inset by 24 at the sides and the bottom, and 76 from the top to clear the title: 580 - 48 =
    // 532 wide and 668 - 76 - 24 = 568 tall.
    RectTransform& instructions =
        Placed(column, "Instructions", {24.0f, 76.0f}, {columnWidth - 48.0f, PageSize.y - 76.0f - 24.0f});
    // Clips the text to this rectangle; without it the part scrolled out of view would be drawn
    // over the title and beyond the column.
    instructions.GetGameObject().AddComponent<Platform::Ui::RectMask2D>();
    // Despite the field's name this is the scrolling view itself, not a bar beside it.
    robux->instructionsScrollbar = instructions.GetGameObject().AddComponent<Platform::Ui::ScrollRect>();
    robux->instructionsScrollbar->SetHorizontal(false);
    robux->instructionsScrollbar->SetMovementType(Platform::Ui::ScrollRect::MovementType::Clamped);
    // As tall as its text, from the top: the view scrolls what does not fit.
    RectTransform& text = UIObjects::Create("Content", instructions);
    // Both anchors lie on the top edge and span its width, so the text is as wide as the view.
    // With the pivot on the top edge too, added height grows downwards and the first line stays in
    // place.
    text.SetAnchorMin({0.0f, 1.0f});
    text.SetAnchorMax({1.0f, 1.0f});
    text.SetPivot({0.5f, 1.0f});
    // Zero adds nothing to the anchored width; the height is left to the fitter below.
    text.SetSizeDelta({0.0f, 0.0f});
    text.SetAnchoredPosition({0.0f, 0.0f});
    text.GetGameObject().AddComponent<Platform::Ui::ContentSizeFitter>()->SetVerticalFit(
        Platform::Ui::ContentSizeFitter::FitMode::PreferredSize);
    robux->instructionsScrollbar->SetContent(&text);
    robux->robuxInstructionsText = Text(text, "", 26.0f, TextAnchor::UpperLeft, Looks::QuietText);
    // The fallback is worded to fit the {0} slot: with it the sentence reads "Create a game pass
    // priced at the amount shown above."
    robux->robuxInstructionsTextFormat = "Create a game pass priced at {0}.";
    robux->robuxFallbackValue = "the amount shown above";
    return *robux;
}

// The entry height comes from the caller, because the grid's adaptor owns that number and the list
// must be built with the same one.
Platform::Ui::Dropdown* AddDropdown(RectTransform& parent, const char* name, Vector2 at, Vector2 size,
                                    float itemHeight) {
    RectTransform& rect = Placed(parent, name, at, size);
    auto* dropdown = rect.GetGameObject().AddComponent<Platform::Ui::Dropdown>();
    rect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    dropdown->SetTargetGraphic(Plate(rect, ControlRadius, Looks::Field));
    dropdown->SetCaptionText(Caption(rect, "", BodySize, Looks::DarkText, TextAnchor::MiddleLeft, 16.0f));
    // A square as tall as the control at its right end: for a 320 by 60 dropdown it starts at 260.
    RectTransform& arrow = Placed(rect, "Arrow", {size.x - size.y, 0.0f}, {size.y, size.y});
    Text(arrow, "▼", 20.0f, TextAnchor::MiddleCenter, Looks::DarkText);
    // Each entry as the closed control looks, as tall as the grid's adaptor counts it.
    dropdown->SetItemBuilder(Game::Hud::DropdownItems::Builder(size.x, itemHeight, BodySize));
    return dropdown;
}

// The adaptor is added first because the dropdown is built with its dropdownItemHeight. The
// filters and the cells' container are then stored in its fields.
ShopGridListAdaptor& BuildGrid(RectTransform& content) {
    auto* grid = content.GetGameObject().AddComponent<ShopGridListAdaptor>();
    constexpr Vector2 FieldSize{200.0f, ControlHeight};
    constexpr float CategoryWidth = 320.0f;
    grid->categoryDropdown =
        AddDropdown(content, "Category", {0.0f, 0.0f}, {CategoryWidth, ControlHeight}, grid->dropdownItemHeight);
    // The filter row runs from left to right: category 0 to 320, minimum 336 to 536, maximum 552
    // to 752, each a gap of 16 apart.
    grid->minPriceInputField = AddInput(content, "MinPrice", {CategoryWidth + Gap, 0.0f}, FieldSize, "Min price");
    grid->maxPriceInputField =
        AddInput(content, "MaxPrice", {CategoryWidth + FieldSize.x + 2.0f * Gap, 0.0f}, FieldSize, "Max price");
    // 320 + 2 * 200 + 3 * 16 = 768, so the label gets the remaining 392 of the row. It starts
    // empty and in the warning colour, as it is there for a bad price range.
    const float rangeLeft = CategoryWidth + 2.0f * FieldSize.x + 3.0f * Gap;
    grid->priceRangeLabel = AddLabel(content, "PriceRange", {rangeLeft, 0.0f}, {PageSize.x - rangeLeft, ControlHeight},
                                     "", BodySize, Warning);

    // 588 tall, the two rows in view; the mask cuts off rows that are scrolled partly or wholly
    // outside.
    RectTransform& viewport = Placed(content, "Viewport", {0.0f, GridTop}, {PageSize.x, PageSize.y - GridTop});
    viewport.GetGameObject().AddComponent<Platform::Ui::RectMask2D>();
    // The rows hang from the top-left corner of the view.
    RectTransform& cells = Placed(viewport, "Content", {0.0f, 0.0f}, {PageSize.x, 0.0f});
    grid->Parameters.Content = &cells;
    grid->Parameters.CellsPerRow = GridColumns;
    // The steps from one cell to the next, not the cells' own size: 290 across and 294 down.
    // BuildShopItemCell uses the bare 270 by 274, and the difference is the visible spacing.
    grid->Parameters.CellWidth = CellWidth + CellSpacing;
    grid->Parameters.RowHeight = CellHeight + CellSpacing;
    grid->Parameters.ViewportHeight = PageSize.y - GridTop;
    // Captures nothing, so the grid can call it long after this function has returned. The parent
    // must carry a RectTransform, because the pointer is dereferenced unchecked.
    grid->Parameters.CellTemplate = [](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
        return ShopScreensContent::BuildShopItemCell(*parent.GetGameObject().GetComponent<RectTransform>())
            .GetGameObject();
    };
    return *grid;
}

// Loading, error and grid each fill the whole page and lie over one another. None is hidden here;
// PrizesShop gets a separate list for each state and needs all three to switch between them.
PrizesShop& BuildPrizesPage(RectTransform& page) {
    auto* prizes = page.GetGameObject().AddComponent<PrizesShop>();
    RectTransform& loading = Filling(page, "Loading");
    Text(loading, "Loading prizes...", 30.0f, TextAnchor::MiddleCenter, Looks::QuietText);
    prizes->loadingViews = {&loading.GetGameObject()};
    RectTransform& error = Filling(page, "Error");
    prizes->errorViews = {&error.GetGameObject()};
    constexpr Vector2 MessageSize{720.0f, 120.0f};
    // Centred across the page: (1160 - 720) / 2 = 220.
    const float messageLeft = (PageSize.x - MessageSize.x) / 2.0f;
    // The message ends at the page's middle, 334, and is aligned to its lower edge. A short text
    // thus stays close to the reload button, which starts 16 below at 350.
    const float messageTop = PageSize.y / 2.0f - MessageSize.y;
    prizes->errorText = AddLabel(error, "ErrorText", {messageLeft, messageTop}, MessageSize, "", BodySize, Warning,
                                 TextAnchor::LowerCenter);
    constexpr Vector2 ReloadSize{220.0f, ControlHeight};
    prizes->reloadButton = AddButton(error, "Reload", {(PageSize.x - ReloadSize.x) / 2.0f, PageSize.y / 2.0f + Gap},
                                     ReloadSize, Looks::Refill, "Try again");
    RectTransform& content = Filling(page, "Grid");
    prizes->contentViews = {&content.GetGameObject()};
    prizes->listAdaptor = &BuildGrid(content);
    return *prizes;
}

// The way into the shop stands on the HUD's right edge, under its counters, in the HUD's
// looks: the counters take the first two rows of that corner.
void PlaceOpenButton(Platform::Ui::Button& button) {
    constexpr Vector2 Size{200.0f, 56.0f};
    RectTransform& rect = *button.GetGameObject().GetComponent<RectTransform>();
    // Anchors and pivot all sit in the top-right corner, so the position below is an offset from
    // that corner: 24 in from the right and 162 down, whatever the canvas's width.
    rect.SetAnchorMin({1.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    rect.SetSizeDelta(Size);
    rect.SetAnchoredPosition({-24.0f, -162.0f});
    auto* look = rect.GetGameObject().AddComponent<Platform::Ui::Image>();
    // A radius of 28 is half the height of 56, which makes the ends fully round.
    look->SetSprite(Looks::RoundedPanel(Size, 28.0f, Looks::Refill));
    button.SetTargetGraphic(look);
    Caption(rect, "Shop", Looks::LabelSize, Looks::DarkText);
}

}  // namespace

// `dialog` is kept by pointer in the confirmation, so it must outlive the shop. The returned
// struct only points at parts that the canvas's tree holds.
ShopScreensContent::GiftShop ShopScreensContent::BuildGiftShop(
    RectTransform& canvas, std::shared_ptr<const Game::UI::PopupAnimationConfig> animation,
    Game::UI::UIDialog& dialog) {
    GiftShop shop;
    shop.Popup = &Game::UI::PopupContent::BuildPopup(canvas, "GiftShop", std::move(animation), WindowSize);
    Platform::Engine::GameObject& root = shop.Popup->GetGameObject();
    RectTransform& view = Game::UI::PopupContent::View(*shop.Popup);
    // The plate keeps the kit's window colour, with round corners.
    view.GetGameObject().GetComponent<Platform::Ui::Image>()->SetSprite(
        Looks::RoundedPanel(WindowSize, WindowRadius, Color::White()));

    // The width stops one gap short of the close button: 1240 - 80 - 56 - 16 = 1088, so the title
    // ends at 1128 and the button starts at 1144.
    AddLabel(view, "Title", {Padding, 28.0f}, {WindowSize.x - 2.0f * Padding - CloseSize.x - Gap, 60.0f}, "Gift Shop",
             TitleSize, Looks::Text);
    shop.CloseButton =
        AddButton(view, "Close", {WindowSize.x - Padding - CloseSize.x, 30.0f}, CloseSize, Looks::Field, "✕");

    RectTransform& tabs = Placed(view, "Tabs", {Padding, 108.0f}, {WindowSize.x - 2.0f * Padding, TabSize.y});
    shop.RobuxToggle = AddTab(tabs, "RobuxTab", {0.0f, 0.0f}, "Robux");
    shop.PrizesToggle = AddTab(tabs, "PrizesTab", {TabSize.x + Gap, 0.0f}, "Prizes");
    RectTransform& robuxPage = Placed(view, "RobuxPage", {Padding, PagesTop}, PageSize);
    RectTransform& prizesPage = Placed(view, "PrizesPage", {Padding, PagesTop}, PageSize);
    // Both pages are built before the store component, which takes pointers to their components
    // and objects.
    shop.Robux = &BuildRobuxPage(robuxPage, shop);
    shop.Prizes = &BuildPrizesPage(prizesPage);

    shop.Store = root.AddComponent<ItemsStoreUI>();
    shop.Store->Popup = shop.Popup;
    shop.Store->prizesShop = shop.Prizes;
    // Each entry ties a tab to its shop type, its page object and the page's component; a mismatch
    // within a row would make a tab lead to the other page.
    shop.Store->shopToggles = {
        {shop.RobuxToggle, Game::Shop::InGameShopType::Robux, &robuxPage.GetGameObject(), shop.Robux},
        {shop.PrizesToggle, Game::Shop::InGameShopType::Prizes, &prizesPage.GetGameObject(), shop.Prizes}};

    // On the dimmer, which takes the pointer only while the shop shows: a click around the
    // window, the close button and the close key put the shop away.
    Platform::Ui::Graphic* backdrop = shop.Popup->background.Get();
    // The closer has to sit on the backdrop's own object to receive the clicks that land there.
    // The popup must already have its background, as the handle is used unchecked.
    shop.Closer = backdrop->GetGameObject().AddComponent<Game::UI::UIPopupCloser>();
    shop.Closer->popup = shop.Popup;
    shop.Closer->closeButtons = {shop.CloseButton};

    RectTransform& managerRect = UIObjects::Create("ShopUIManager", canvas);
    // Over the whole canvas, so that its open button finds the canvas's corner.
    UIObjects::Stretch(managerRect);
    shop.Confirm = managerRect.GetGameObject().AddComponent<ShopConfirmBuyPopup>();
    shop.Confirm->dialog = &dialog;
    RectTransform& openRect = UIObjects::Create("OpenGiftShop", managerRect);
    shop.OpenButton = openRect.GetGameObject().AddComponent<Platform::Ui::Button>();
    openRect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    PlaceOpenButton(*shop.OpenButton);
    // Comes after the open button, the store and the confirmation, since its fields point at all
    // three.
    shop.Manager = managerRect.GetGameObject().AddComponent<ShopUIManager>();
    shop.Manager->openShopButtons = {shop.OpenButton};
    shop.Manager->giftShopPopup = shop.Store;
    shop.Manager->shopConfirmBuyPopup = shop.Confirm;
    // Left until the end, so that whatever starts on activation finds the fields above already
    // filled.
    root.SetActive(true);
    return shop;
}

std::vector<Platform::Engine::GameObject*> ShopScreensContent::BuildGiftShopScene(
    RectTransform& canvas, std::shared_ptr<const Game::UI::PopupAnimationConfig> animation) {
    // Its own box, not one of the dialog queue's: the purchase awaits this answer alone.
    // Straight on the canvas, so that opening puts it in front of the shop.
    Game::UI::UIDialog& dialog = Game::UI::DialogContent::BuildDialog(
        canvas, animation, Game::UI::DialogContent::YesButtonLook(), Game::UI::DialogContent::NoButtonLook());
    dialog.GetGameObject().SetName("ShopConfirmBuyDialog");
    // The animation is passed by copy here and to the dialog above, so both share the one
    // configuration.
    const GiftShop shop = BuildGiftShop(canvas, animation, dialog);
    // The order is kept twice: it is the order returned for injection and, after the loop below,
    // the order of the roots on the canvas.
    std::vector<Platform::Engine::GameObject*> roots{&dialog.GetGameObject(), &shop.Popup->GetGameObject(),
                                                     &shop.Manager->GetGameObject()};
    // Behind whatever the canvas holds already (the loading screen covers the start): the
    // popups come to the front only when they open.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) (*root)->GetTransform().SetAsFirstSibling();
    return roots;
}

// Builds an empty cell: the name and the price stay blank until ShopItemTemplate::Repaint fills
// them. All offsets count from the cell's top-left corner within 270 by 274.
ShopItemTemplate& ShopScreensContent::BuildShopItemCell(RectTransform& parent) {
    RectTransform& root = UIObjects::Create("ShopItem", parent);
    root.SetSizeDelta({CellWidth, CellHeight});
    Plate(root, ControlRadius, Inset)->SetRaycastTarget(false);
    auto* cell = root.GetGameObject().AddComponent<ShopItemTemplate>();
    // ShopItemViewHolder::GetViews returns this rectangle; left null, the cell would look as if
    // its component were missing.
    cell->View = &root;
    // The picture's frame at the top centre; a prize without a picture leaves it empty.
    RectTransform& frame =
        Placed(root, "PictureFrame", {(CellWidth - PictureSize) / 2.0f, 10.0f}, {PictureSize, PictureSize});
    RectTransform& picture = Filling(frame, "Picture");
    auto* image = picture.GetGameObject().AddComponent<StoreItemImage>();
    // The frame is the fixed 160 by 160 box and the picture a child that fills it, so the picture
    // can be resized without moving the frame.
    image->containerRect = &frame;
    image->selfRect = &picture;
    image->imageComponent = picture.GetGameObject().AddComponent<Platform::Ui::RawImage>();
    image->imageComponent->SetRaycastTarget(false);
    // Off at first, as no texture has been given yet.
    image->imageComponent->SetEnabled(false);
    cell->itemImage = image;
    // Two lines of the name under it, then the price and the buy button.
    constexpr float Inner = 12.0f;
    // The frame ends at 10 + 160 = 170, so the name starts 4 below it, at 174.
    const float nameTop = PictureSize + 14.0f;
    cell->nameText = AddLabel(root, "Name", {Inner, nameTop}, {CellWidth - 2.0f * Inner, 2.0f * ItemNameSize + 2.0f},
                              "", ItemNameSize, Looks::Text, TextAnchor::MiddleCenter);
    // 174 + 50 + 6 = 230, which is 4 below the name's box of 52.
    const float rowTop = nameTop + 2.0f * ItemNameSize + 6.0f;
    // What is left above a margin of 8: 274 - 230 - 8 = 36.
    const float rowHeight = CellHeight - rowTop - 8.0f;
    constexpr float IconSize = 26.0f;
    RectTransform& icon =
        Placed(root, "PriceIcon", {Inner, rowTop + (rowHeight - IconSize) / 2.0f}, {IconSize, IconSize});
    auto* iconImage = icon.GetGameObject().AddComponent<Platform::Ui::Image>();
    iconImage->SetSprite(Looks::DiamondShape(Looks::Diamond));
    iconImage->SetRaycastTarget(false);
    constexpr float BuyWidth = 100.0f;
    // Fills the space between icon and button: from 12 + 26 + 8 = 46, 104 wide, to 150. The button
    // starts 8 further on, at 158.
    cell->costText =
        AddLabel(root, "Cost", {Inner + IconSize + 8.0f, rowTop},
                 {CellWidth - 2.0f * Inner - IconSize - 8.0f - BuyWidth - 8.0f, rowHeight}, "", BodySize, Looks::Text);
    // Must be set before the cell's OnConstruct runs, because that is where the click listeners
    // are added to the buttons in this list.
    cell->buyButtons = {
        AddButton(root, "Buy", {CellWidth - Inner - BuyWidth, rowTop}, {BuyWidth, rowHeight}, Looks::Refill, "Buy")};
    return *cell;
}

}  // namespace Game::Shop
