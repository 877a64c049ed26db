#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "game/auth/api/IDataValidator.h"
#include "game/ui/api/Forms/ValidationState.h"

namespace Game::UI {

// A dropdown that shows its validator's verdict on the chosen index (-1: nothing chosen,
// the placeholder shows), remembers its open list and items, opens its list scrolled to the
// top, and may open while not interactable (a read-only form still lets the list be seen).
class ExtendedDropdown : public Platform::Ui::Dropdown {
public:
    using Validator = Game::Auth::IDataValidator<int>;

    std::shared_ptr<Platform::Ui::Sprite> normalSprite;
    std::shared_ptr<Platform::Ui::Sprite> errorSprite;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> errorLabel;
    bool canShowEvenIfNotInteractable = false;

    const std::shared_ptr<const Validator>& GetValidator() const { return _validator; }
    void SetValidator(std::shared_ptr<const Validator> validator);
    void RefreshState(SelectionState state);

    // Switches on the toggle of an item of the open list; any other index does nothing.
    void SetDropdownItemActivated(int index, bool notify);
    const std::vector<Item>& DropdownItems() const { return _dropdownItems; }
    Platform::Engine::GameObject* CreatedDropdownList() const { return _createdDropdownList.Get(); }

    bool IsInteractable() const override;

protected:
    void Awake() override;
    void Start() override;
    void DoStateTransition(SelectionState state, bool instant) override;

    Platform::Engine::GameObject& CreateDropdownList() override;
    Item CreateItem(Platform::Ui::RectTransform& content, const OptionData& option) override;
    void DestroyItem(const Item& item) override;
    Platform::Engine::GameObject& CreateBlocker(Platform::Ui::Canvas& rootCanvas) override;

private:
    std::shared_ptr<const Validator> _validator;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _createdDropdownList;
    std::vector<Item> _dropdownItems;
};

}  // namespace Game::UI
