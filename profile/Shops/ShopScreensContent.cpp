/*
 * Builds the shop in code: a popup with two tabbed pages, a manager with the open button, and the
 * cell that the prize grid repeats. BuildGiftShopScene makes the confirm dialog, passes it to
 * BuildGiftShop and then orders the three roots on the canvas. BuildGiftShop has the page builders
 * create objects and point component fields at them, and collects the main pieces in a GiftShop
 * struct. Grid cells are not made along with the page: the grid gets a callback that builds one at
 * each call.
 */
#include "profile/Shops/ShopScreensContent.h"

#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectMask2D.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UIObjects.h"
#include "presentation/Hud/Display/HudLooks.h"
#include "presentation/UI/Dialogs/DialogContent.h"
#include "presentation/UI/Dialogs/UIDialog.h"
#include "presentation/UI/Forms/ExtendedInputField.h"
#include "presentation/UI/PopupAnimationConfig.h"
#include "presentation/UI/UIPopup.h"
#include "profile/Shops/ItemsStoreUI.h"
#include "profile/Shops/LinkRobloxUsernamePanel.h"
#include "profile/Shops/PrizesShop.h"
#include "profile/Shops/RobuxShop.h"
#include "profile/Shops/ShopConfirmBuyPopup.h"
#include "profile/Shops/ShopGridListAdaptor.h"
#include "profile/Shops/ShopItemTemplate.h"
#include "profile/Shops/ShopUIManager.h"
#include "profile/Shops/StoreItemImage.h"

namespace Runtime::Shops {

namespace {

using Platform::Ui::RectTransform;
using Platform::Ui::UIObjects;

// The cell's size and its picture's frame, in canvas units.
constexpr float CellWidth = 220.0f;
constexpr float CellHeight = 280.0f;
// The frame is square and leaves 60 of the cell's 220 units of width free.
constexpr float PictureSize = 160.0f;
// Four cells a row, two rows in view.
constexpr int GridColumns = 4;
constexpr float CellSpacing = 20.0f;
// Each row counts with its gap: 2 x (280 + 20) = 600.
constexpr float GridViewportHeight = 2.0f * (CellHeight + CellSpacing);

// Returns the component, for parts that need nothing done to their rectangle. Parts with children
// or a size of their own are created in two steps instead.
template <class T>
T* Add(RectTransform& parent, const char* name) {
    return UIObjects::Create(name, parent).GetGameObject().AddComponent<T>();
}

// The image shares the button's object. PlaceOpenButton looks it up there to give it a sprite, so
// the two must stay together.
Platform::Ui::Button* AddButton(RectTransform& parent, const char* name) {
    RectTransform& rect = UIObjects::Create(name, parent);
    auto* look = rect.GetGameObject().AddComponent<Platform::Ui::Image>();
    auto* button = rect.GetGameObject().AddComponent<Platform::Ui::Button>();
    button->SetTargetGraphic(look);
    return button;
}

// The way into the shop stands on the HUD's right edge, under its counters, in the HUD's
// looks: the counters take the first two rows of that corner.
void PlaceOpenButton(Platform::Ui::Button& button) {
    constexpr Platform::Engine::Vector2 Size{200.0f, 56.0f};
    RectTransform& rect = *button.GetGameObject().GetComponent<RectTransform>();
    // Anchors and pivot all sit on the top right corner, so the position is the gap between the
    // button's corner and the parent's: 24 in from the right and 162 down. With a height of 56 the
    // button ends 218 below the top, whatever the canvas size.
    rect.SetAnchorMin({1.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    rect.SetSizeDelta(Size);
    rect.SetAnchoredPosition({-24.0f, -162.0f});
    auto* look = button.GetGameObject().GetComponent<Platform::Ui::Image>();
    // The 28 is half the button's height of 56; change the two together to keep the ends fully
    // round.
    look->SetSprite(Runtime::Hud::HudLooks::RoundedPanel(Size, 28.0f, Runtime::Hud::HudLooks::Refill));
    RectTransform& caption = UIObjects::Create("Caption", rect);
    UIObjects::Stretch(caption);
    auto* label = caption.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetText("Shop");
    label->SetFontSize(Runtime::Hud::HudLooks::LabelSize);
    label->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    label->SetColor(Runtime::Hud::HudLooks::DarkText);
    // The caption covers the whole button, so a pointer would hit it before the button's own image
    // if it took raycasts.
    label->SetRaycastTarget(false);
}

Runtime::UI::ExtendedInputField* AddInput(RectTransform& parent, const char* name) {
    RectTransform& rect = UIObjects::Create(name, parent);
    auto* field = rect.GetGameObject().AddComponent<Runtime::UI::ExtendedInputField>();
    // The field shows its text through this child label, so it needs one before it is used.
    field->SetTextComponent(Add<Platform::Ui::Label>(rect, "Text"));
    return field;
}

// Makes two siblings on the page, a selector button and a body with the amount field, both named
// from one prefix: "Coin" gives "CoinSelector" and "CoinPanel". As the selector is not inside the
// body, hiding the body leaves it clickable.
RobuxCurrencyPanel BuildCurrencyPanel(RectTransform& page, Runtime::Economy::GameCurrencyType currency,
                                      const char* name) {
    RobuxCurrencyPanel panel;
    panel.currency = currency;
    // The joined name is a temporary that lives until the end of this statement, long enough for
    // the call.
    RectTransform& selector = UIObjects::Create((std::string(name) + "Selector").c_str(), page);
    panel.image = selector.GetGameObject().AddComponent<Platform::Ui::Image>();
    panel.button = selector.GetGameObject().AddComponent<Platform::Ui::Button>();
    panel.button->SetTargetGraphic(panel.image);
    RectTransform& body = UIObjects::Create((std::string(name) + "Panel").c_str(), page);
    panel.panel = &body.GetGameObject();
    panel.amountField = AddInput(body, "Amount");
    return panel;
}

Platform::Ui::Toggle* AddTab(RectTransform& bar, const char* name) {
    RectTransform& rect = UIObjects::Create(name, bar);
    auto* toggle = rect.GetGameObject().AddComponent<Platform::Ui::Toggle>();
    // The checkmark is the toggle's graphic, the part that shows whether the tab is on.
    toggle->SetGraphic(Add<Platform::Ui::Image>(rect, "Checkmark"));
    return toggle;
}

// Returns the page's component and also sets LinkPanel in the shop struct; the caller stores the
// returned component itself.
RobuxShop& BuildRobuxPage(RectTransform& page, ShopScreensContent::GiftShop& shop) {
    auto* robux = page.GetGameObject().AddComponent<RobuxShop>();
    robux->robuxCurrencyPanels = {BuildCurrencyPanel(page, Runtime::Economy::GameCurrencyType::Coin, "Coin"),
                                  BuildCurrencyPanel(page, Runtime::Economy::GameCurrencyType::Diamond, "Diamond")};
    // White leaves the selector image's colours as they are, and the grey below dims them to 60
    // percent.
    robux->activePanelColor = Platform::Engine::Color::White();
    robux->inactivePanelColor = {0.6f, 0.6f, 0.6f, 1.0f};
    robux->robuxAmountText = Add<Platform::Ui::Label>(page, "RobuxAmount");
    robux->redeemButton = AddButton(page, "Redeem");
    robux->loadingContainer = &UIObjects::Create("Loading", page).GetGameObject();
    // Starts hidden, as nothing is being loaded while the page is built.
    robux->loadingContainer->SetActive(false);
    RectTransform& shared = UIObjects::Create("Shared", page);
    robux->sharedPanel = &shared.GetGameObject();
    RectTransform& linked = UIObjects::Create("Linked", shared);
    // This list and the one for a missing name are counterparts: the linked name and the link form
    // are siblings under the shared panel, so either can show without the other, and hiding the
    // shared panel takes both away.
    robux->activeWhenHasRobloxUsername = {&linked.GetGameObject()};
    robux->robloxUsernameText = AddInput(linked, "RobloxUsername");
    // This field only displays the linked name; a name is typed into the link panel's own field.
    robux->robloxUsernameText->SetReadOnly(true);

    RectTransform& link = UIObjects::Create("LinkRobloxUsername", shared);
    robux->actionWhenNoRobloxUsername = {&link.GetGameObject()};
    auto* panel = link.GetGameObject().AddComponent<LinkRobloxUsernamePanel>();
    panel->robloxUsername = AddInput(link, "Username");
    panel->errorText = Add<Platform::Ui::Label>(link, "Error");
    panel->submitButton = AddButton(link, "Submit");
    panel->loadingContainer = &UIObjects::Create("Loading", link).GetGameObject();
    robux->linkRobloxUsernamePanel = panel;
    shop.LinkPanel = panel;

    RectTransform& instructions = UIObjects::Create("Instructions", page);
    robux->instructionsScrollbar = instructions.GetGameObject().AddComponent<Platform::Ui::ScrollRect>();
    RectTransform& text = UIObjects::Create("Content", instructions);
    // The label sits on the scrolled object itself, so scrolling moves the text directly.
    robux->instructionsScrollbar->SetContent(&text);
    robux->robuxInstructionsText = text.GetGameObject().AddComponent<Platform::Ui::Label>();
    robux->robuxInstructionsTextFormat = "Create a game pass priced at {0}.";
    // Worded to stand where the price goes in the format: "Create a game pass priced at the amount
    // shown above."
    robux->robuxFallbackValue = "the amount shown above";
    return *robux;
}

Platform::Ui::Dropdown* AddDropdown(RectTransform& parent, const char* name) {
    RectTransform& rect = UIObjects::Create(name, parent);
    auto* look = rect.GetGameObject().AddComponent<Platform::Ui::Image>();
    auto* dropdown = rect.GetGameObject().AddComponent<Platform::Ui::Dropdown>();
    dropdown->SetTargetGraphic(look);
    dropdown->SetCaptionText(Add<Platform::Ui::Label>(rect, "Caption"));
    return dropdown;
}

// The grid component sits on the content object, with the filter bar and the viewport as its
// children, so hiding that one object hides the list together with its filters.
ShopGridListAdaptor& BuildGrid(RectTransform& content) {
    RectTransform& filters = UIObjects::Create("Filters", content);
    auto* grid = content.GetGameObject().AddComponent<ShopGridListAdaptor>();
    grid->categoryDropdown = AddDropdown(filters, "Category");
    grid->minPriceInputField = AddInput(filters, "MinPrice");
    grid->maxPriceInputField = AddInput(filters, "MaxPrice");
    grid->priceRangeLabel = Add<Platform::Ui::Label>(filters, "PriceRange");
    RectTransform& viewport = UIObjects::Create("Viewport", content);
    // Clips the cells to the viewport; without it, rows scrolled out of view would still be drawn
    // around it.
    viewport.GetGameObject().AddComponent<Platform::Ui::RectMask2D>();
    RectTransform& cells = UIObjects::Create("Content", viewport);
    grid->Parameters.Content = &cells;
    grid->Parameters.CellsPerRow = GridColumns;
    // The gap is made part of the grid's step, 220 + 20 = 240 across and 280 + 20 = 300 down,
    // while the cell itself is still built at 220 by 280.
    grid->Parameters.CellWidth = CellWidth + CellSpacing;
    grid->Parameters.RowHeight = CellHeight + CellSpacing;
    grid->Parameters.ViewportHeight = GridViewportHeight;
    // Four steps of 240 give a viewport 960 wide, so a full row fits, and 600 high.
    viewport.SetSizeDelta({grid->Parameters.CellWidth * static_cast<float>(GridColumns), GridViewportHeight});
    // Captures nothing, so it stays valid after this function returns. The parent must be a UI
    // object, because its rectangle is looked up and used without a check.
    grid->Parameters.CellTemplate = [](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
        return ShopScreensContent::BuildShopItemCell(*parent.GetGameObject().GetComponent<RectTransform>())
            .GetGameObject();
    };
    return *grid;
}

PrizesShop& BuildPrizesPage(RectTransform& page) {
    auto* prizes = page.GetGameObject().AddComponent<PrizesShop>();
    prizes->loadingViews = {&UIObjects::Create("Loading", page).GetGameObject()};
    // The message and the reload button are children of the error view, so they show and hide with
    // it.
    RectTransform& error = UIObjects::Create("Error", page);
    prizes->errorViews = {&error.GetGameObject()};
    prizes->errorText = Add<Platform::Ui::Label>(error, "ErrorText");
    prizes->reloadButton = AddButton(error, "Reload");
    RectTransform& content = UIObjects::Create("Grid", page);
    prizes->contentViews = {&content.GetGameObject()};
    prizes->listAdaptor = &BuildGrid(content);
    return *prizes;
}

}  // namespace

// The dialog is borrowed: the confirm component keeps a pointer to it, so it must live as long as
// the shop does.
ShopScreensContent::GiftShop ShopScreensContent::BuildGiftShop(
    RectTransform& canvas, std::shared_ptr<const Runtime::UI::PopupAnimationConfig> animation,
    Runtime::UI::UIDialog& dialog) {
    GiftShop shop;
    RectTransform& root = UIObjects::Create("GiftShop", canvas);
    // Stays inactive until the end of this method, so that the components under it wake with their
    // fields already set.
    root.GetGameObject().SetActive(false);
    // Created before the view, since siblings are drawn in order and the background belongs
    // behind.
    RectTransform& background = UIObjects::Create("Background", root);
    UIObjects::Stretch(background);
    RectTransform& view = UIObjects::Create("View", root);
    shop.Popup = root.GetGameObject().AddComponent<Runtime::UI::UIPopup>();
    shop.Popup->animationConfig = std::move(animation);
    shop.Popup->mainTransform = &root.GetTransform();
    shop.Popup->viewTransform = &view.GetTransform();
    shop.Popup->background = background.GetGameObject().AddComponent<Platform::Ui::Image>();

    RectTransform& tabs = UIObjects::Create("Tabs", view);
    shop.RobuxToggle = AddTab(tabs, "RobuxTab");
    shop.PrizesToggle = AddTab(tabs, "PrizesTab");
    RectTransform& robuxPage = UIObjects::Create("RobuxPage", view);
    RectTransform& prizesPage = UIObjects::Create("PrizesPage", view);
    shop.Robux = &BuildRobuxPage(robuxPage, shop);
    shop.Prizes = &BuildPrizesPage(prizesPage);

    shop.Store = root.GetGameObject().AddComponent<ItemsStoreUI>();
    shop.Store->Popup = shop.Popup;
    shop.Store->prizesShop = shop.Prizes;
    // The page pointers are copied into these entries, so both pages must be built before this.
    // Each entry ties a toggle to its shop type, the object to show and the view to repaint.
    shop.Store->shopToggles = {
        {shop.RobuxToggle, Runtime::Shop::InGameShopType::Robux, &robuxPage.GetGameObject(), shop.Robux},
        {shop.PrizesToggle, Runtime::Shop::InGameShopType::Prizes, &prizesPage.GetGameObject(), shop.Prizes}};

    // A sibling of the popup and not its child, so the open button stays on screen while the shop
    // is hidden.
    RectTransform& managerRect = UIObjects::Create("ShopUIManager", canvas);
    // Over the whole canvas, so that its open button finds the canvas's corner.
    UIObjects::Stretch(managerRect);
    shop.Confirm = managerRect.GetGameObject().AddComponent<ShopConfirmBuyPopup>();
    shop.Confirm->dialog = &dialog;
    shop.OpenButton = AddButton(managerRect, "OpenGiftShop");
    // Needs the image that AddButton has just put on the button.
    PlaceOpenButton(*shop.OpenButton);
    shop.Manager = managerRect.GetGameObject().AddComponent<ShopUIManager>();
    shop.Manager->openShopButtons = {shop.OpenButton};
    shop.Manager->giftShopPopup = shop.Store;
    shop.Manager->shopConfirmBuyPopup = shop.Confirm;
    root.GetGameObject().SetActive(true);
    return shop;
}

std::vector<Platform::Engine::GameObject*> ShopScreensContent::BuildGiftShopScene(
    RectTransform& canvas, std::shared_ptr<const Runtime::UI::PopupAnimationConfig> animation) {
    // Its own box, not one of the dialog queue's: the purchase awaits this answer alone.
    // Straight on the canvas, so that opening puts it in front of the shop.
    Runtime::UI::UIDialog& dialog = Runtime::UI::DialogContent::BuildDialog(
        canvas, animation, Runtime::UI::DialogContent::YesButtonLook(), Runtime::UI::DialogContent::NoButtonLook());
    dialog.GetGameObject().SetName("ShopConfirmBuyDialog");
    // The animation is copied into both calls and not moved, because the dialog and the shop popup
    // share the one configuration.
    const GiftShop shop = BuildGiftShop(canvas, animation, dialog);
    // The list order becomes the canvas order: the loop below runs backwards and puts each root
    // first, so the manager goes to the front of the list, then the popup before it, then the
    // dialog before that. The result is dialog, popup, manager, followed by whatever was there
    // already.
    std::vector<Platform::Engine::GameObject*> roots{&dialog.GetGameObject(), &shop.Popup->GetGameObject(),
                                                     &shop.Manager->GetGameObject()};
    // Behind whatever the canvas holds already (the loading screen covers the start): the
    // popups come to the front only when they open.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) (*root)->GetTransform().SetAsFirstSibling();
    return roots;
}

// Builds one cell and fills its template's fields, but puts no item in it. The grid's callback
// comes here for each cell it makes.
ShopItemTemplate& ShopScreensContent::BuildShopItemCell(RectTransform& parent) {
    RectTransform& root = UIObjects::Create("ShopItem", parent);
    root.SetSizeDelta({CellWidth, CellHeight});
    auto* cell = root.GetGameObject().AddComponent<ShopItemTemplate>();
    cell->View = &root;
    cell->nameText = Add<Platform::Ui::Label>(root, "Name");
    cell->costText = Add<Platform::Ui::Label>(root, "Cost");
    cell->buyButtons = {AddButton(root, "Buy")};
    RectTransform& frame = UIObjects::Create("PictureFrame", root);
    frame.SetSizeDelta({PictureSize, PictureSize});
    RectTransform& picture = UIObjects::Create("Picture", frame);
    auto* image = picture.GetGameObject().AddComponent<StoreItemImage>();
    // The image component knows both the fixed 160 square and the picture's own rectangle inside
    // it, so the picture can change size without disturbing the rest of the cell.
    image->containerRect = &frame;
    image->selfRect = &picture;
    image->imageComponent = picture.GetGameObject().AddComponent<Platform::Ui::RawImage>();
    cell->itemImage = image;
    return *cell;
}

}  // namespace Runtime::Shops
