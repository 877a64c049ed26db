/*
 * Runs the validator again when the value, the validator or the selection state changes, and gives
 * the verdict to the painter shared with the text field. It also mirrors the items of the open
 * list: creating a list empties the mirror, creating an item appends to it and destroying one
 * takes it out, so an index follows creation order.
 */
#include "game/ui/api/Forms/ExtendedDropdown.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Toggle.h"

namespace Game::UI {

void ExtendedDropdown::SetValidator(std::shared_ptr<const Validator> validator) {
    _validator = std::move(validator);
    RefreshState(GetCurrentSelectionState());
}

void ExtendedDropdown::RefreshState(SelectionState state) {
    RefreshValidationState<int>(*this, {normalSprite, errorSprite, errorLabel.Get()}, _validator.get(), GetValue(),
                                state);
}

void ExtendedDropdown::SetDropdownItemActivated(int index, bool notify) {
    // A negative index is turned away before the unsigned cast below, which would make -1 a huge
    // number.
    if (index < 0 || index >= static_cast<int>(_dropdownItems.size())) return;
    Platform::Ui::Toggle* toggle = _dropdownItems[static_cast<std::size_t>(index)].toggle;
    if (toggle == nullptr) return;
    if (notify) {
        toggle->SetIsOn(true);
    } else {
        toggle->SetIsOnWithoutNotify(true);
    }
}

// The flag only widens the answer; while it is false the base class's rule stands alone.
bool ExtendedDropdown::IsInteractable() const { return canShowEvenIfNotInteractable || Dropdown::IsInteractable(); }

void ExtendedDropdown::Awake() {
    Dropdown::Awake();
    // Without a validator RefreshState does not write to the label, so text left in it from the
    // layout would stay on screen.
    if (Platform::Ui::Label* label = errorLabel.Get()) label->SetText("");
    (void)GetOnValueChanged().AddListener([this](int) { RefreshState(GetCurrentSelectionState()); });
}

void ExtendedDropdown::Start() {
    Dropdown::Start();
    RefreshState(GetCurrentSelectionState());
}

void ExtendedDropdown::DoStateTransition(SelectionState state, bool instant) {
    // The base transition goes first so that the validation look is applied last and is not
    // painted over.
    Dropdown::DoStateTransition(state, instant);
    RefreshState(state);
}

Platform::Engine::GameObject& ExtendedDropdown::CreateDropdownList() {
    Platform::Engine::GameObject& list = Dropdown::CreateDropdownList();
    _createdDropdownList = &list;
    // Items left from an earlier list would shift the indices of the new one.
    _dropdownItems.clear();
    return list;
}

Platform::Ui::Dropdown::Item ExtendedDropdown::CreateItem(Platform::Ui::RectTransform& content,
                                                          const OptionData& option) {
    Item item = Dropdown::CreateItem(content, option);
    _dropdownItems.push_back(item);
    return item;
}

void ExtendedDropdown::DestroyItem(const Item& item) {
    std::erase_if(_dropdownItems, [&item](const Item& kept) { return kept.toggle == item.toggle; });
    Dropdown::DestroyItem(item);
}

// The list is found through the handle that CreateDropdownList stored. When it is gone, or holds
// no scroll rect, the blocker is still created.
Platform::Engine::GameObject& ExtendedDropdown::CreateBlocker(Platform::Ui::Canvas& rootCanvas) {
    // Opened at the top whatever the list's last scroll was.
    if (Platform::Engine::GameObject* list = _createdDropdownList.Get()) {
        if (auto* scroll = list->GetComponentInChildren<Platform::Ui::ScrollRect>(true)) {
            scroll->SetVerticalNormalizedPosition(1.0f);
            scroll->SetHorizontalNormalizedPosition(1.0f);
        }
    }
    return Dropdown::CreateBlocker(rootCanvas);
}

}  // namespace Game::UI
