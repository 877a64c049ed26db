/*
 * Shows the chosen option in a caption and opens a list to choose another. Show builds the list,
 * one item per option and a blocker behind them; a toggled item goes through OnSelectItem to Set
 * and then Hide, while a click on the blocker goes straight to Hide. The caption, list and blocker
 * may each be absent and are checked at use. The value is an index into the options, with -1 for
 * nothing chosen.
 */
#include "Platform/Ui/Dropdown.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/ClickBlocker.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Masks.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UIObjects.h"

namespace Platform::Ui {

namespace {
// Above every ordinary canvas, as an open list must be.
constexpr int ListSortingOrder = 30000;
constexpr float DefaultItemHeight = 40.0f;
}  // namespace

// The index is kept and no callback is sent; the caption shows whichever option now stands at it.
void Dropdown::SetOptions(std::vector<OptionData> options) {
    _options = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) _options.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Label* label) {
    _captionText = label;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    _captionImage = image;
    RefreshShownValue();
}

// With three options, 7 becomes 2 and -4 becomes -1. With no options the last index is -1, so
// every value becomes -1. Choosing the current value again sends no callback.
void Dropdown::Set(int value, bool sendCallback) {
    const int last = static_cast<int>(_options.size()) - 1;
    // Below zero means nothing chosen; past the end means the last option.
    const int clamped = value < 0 ? -1 : (value > last ? last : value);
    if (clamped == _value) return;
    _value = clamped;
    RefreshShownValue();
    // Sent last, so listeners find the new value and caption in place.
    if (sendCallback) _onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    const bool any = _value >= 0 && _value < static_cast<int>(_options.size());
    if (Label* caption = _captionText.Get())
        caption->SetText(any ? _options[static_cast<std::size_t>(_value)].text : "");
    if (Image* image = _captionImage.Get()) {
        image->SetSprite(any ? _options[static_cast<std::size_t>(_value)].image : nullptr);
        // An option without a sprite hides the caption image.
        image->SetEnabled(image->GetSprite() != nullptr);
    }
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_value < 0);
}

void Dropdown::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) Show();
}
void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, not under this object, so it would stay and catch
    // clicks if it were not taken down here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Show() {
    // The check for an open list keeps a second click from building another over the first.
    if (!IsActive() || !IsInteractable() || IsExpanded()) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    Canvas& root = canvas->GetRootCanvas();
    Engine::GameObject& list = CreateDropdownList();
    // Must be set before CreateBlocker runs, which reads the sorting of the list's canvas through
    // it.
    _list = &list;
    RectTransform* content = nullptr;
    if (auto* scroll = list.GetComponentInChildren<ScrollRect>(true)) content = scroll->GetContent();
    // A list without a ScrollRect, or whose ScrollRect has no content, holds the items itself.
    if (!content) content = list.GetComponent<RectTransform>();
    _items.clear();
    for (std::size_t index = 0; index < _options.size(); ++index) {
        Item item = CreateItem(*content, _options[index]);
        if (item.toggle) {
            // Ticked without notice and before the listener is added: a notice for the current
            // option would be taken for a choice and close the list while it is being built.
            item.toggle->SetIsOnWithoutNotify(static_cast<int>(index) == _value);
            const int chosen = static_cast<int>(index);
            // The toggle's new state is ignored, so clicking the ticked option also closes the
            // list; Set then finds the same index and sends nothing.
            item.toggle->GetOnValueChanged().AddListener([this, chosen](bool) { OnSelectItem(chosen); });
        }
        _items.push_back(item);
    }
    _blocker = &CreateBlocker(root);
}

// Also runs when nothing is open: the item loop is then empty and the handles give null, leaving
// only the selection to return to the dropdown if it is active.
void Dropdown::Hide() {
    for (const Item& item : _items) DestroyItem(item);
    _items.clear();
    if (Engine::GameObject* list = _list.Get()) DestroyDropdownList(*list);
    _list.Reset();
    if (Engine::GameObject* blocker = _blocker.Get()) DestroyBlocker(*blocker);
    _blocker.Reset();
    if (IsActive()) Select();
}

void Dropdown::OnSelectItem(int index) {
    // Set comes first, so value listeners run while the list is still open.
    Set(index, true);
    Hide();
}

Engine::GameObject& Dropdown::CreateDropdownList() {
    RectTransform& list = UIObjects::Create("Dropdown List", *GetRectTransform());
    Engine::GameObject& object = list.GetGameObject();
    auto* canvas = object.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(ListSortingOrder);
    object.AddComponent<GraphicRaycaster>();
    object.AddComponent<CanvasGroup>();
    object.AddComponent<Image>();
    // Anchored along the dropdown's lower edge with the pivot at the top, the list hangs below it
    // at the same width.
    list.SetAnchorMin({0.0f, 0.0f});
    list.SetAnchorMax({1.0f, 0.0f});
    list.SetPivot({0.5f, 1.0f});
    list.SetSizeDelta({0.0f, _listHeight});
    list.SetAnchoredPosition({0.0f, 0.0f});
    auto* scroll = object.AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    RectTransform& viewport = UIObjects::Create("Viewport", list);
    UIObjects::Stretch(viewport);
    viewport.GetGameObject().AddComponent<RectMask2D>();
    RectTransform& content = UIObjects::Create("Content", viewport);
    content.SetAnchorMin({0.0f, 1.0f});
    content.SetAnchorMax({1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    // Five options make the content 200 units high; whatever exceeds the list height is reached by
    // scrolling.
    content.SetSizeDelta({0.0f, DefaultItemHeight * static_cast<float>(_options.size())});
    content.SetAnchoredPosition({0.0f, 0.0f});
    auto* layout = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlHeight(false);  // items keep the height they are made with
    scroll->SetViewport(&viewport);
    scroll->SetContent(&content);
    return object;
}

void Dropdown::DestroyDropdownList(Engine::GameObject& list) { Engine::GameObject::Destroy(list); }

Dropdown::Item Dropdown::CreateItem(RectTransform& content, const OptionData& option) {
    // A builder replaces the default item entirely. It may leave the toggle null, and Show then
    // adds no listener for that item.
    if (_itemBuilder) return _itemBuilder(content, option);
    RectTransform& rect = UIObjects::Create("Item: " + option.text, content);
    rect.SetSizeDelta({0.0f, DefaultItemHeight});
    Item item;
    item.image = rect.GetGameObject().AddComponent<Image>();
    item.toggle = rect.GetGameObject().AddComponent<Toggle>();
    RectTransform& label = UIObjects::Create("Item Label", rect);
    UIObjects::Stretch(label);
    item.text = label.GetGameObject().AddComponent<Label>();
    item.text->SetText(option.text);
    // Raycasts pass the text and hit the item's image beneath.
    item.text->SetRaycastTarget(false);
    return item;
}

// Nothing to do for default items: they sit under the list's content and go with it.
void Dropdown::DestroyItem(const Item&) {}

Engine::GameObject& Dropdown::CreateBlocker(Canvas& rootCanvas) {
    const Canvas* listCanvas = _list.Get() ? _list.Get()->GetComponent<Canvas>() : nullptr;
    // The list's canvas has order 30000, which puts the blocker at 29999. The callback holds this
    // dropdown by pointer, another reason for OnDisable to remove the blocker.
    return CreateClickBlocker(rootCanvas, listCanvas, ListSortingOrder, [this] { Hide(); });
}

void Dropdown::DestroyBlocker(Engine::GameObject& blocker) { Engine::GameObject::Destroy(blocker); }

}  // namespace Platform::Ui
