/*
 * Turns a left click on an entry into a close request by group id, so the entry needs no pointer
 * to its panel.
 */
#include "game/ui/Selection/MultiContentDropdownItem.h"

#include "Platform/Ui/EventData.h"
#include "game/ui/Selection/IMultiDropdownRegistry.h"

namespace Game::UI {

void MultiContentDropdownItem::Construct(Platform::Di::IObjectResolver& resolver) {
    _dropdownRegistry = resolver.Resolve<IMultiDropdownRegistry>();
}

void MultiContentDropdownItem::OnPointerClick(Platform::Ui::PointerEventData& eventData) {
    // Before Construct has run there is no registry, and the click is ignored.
    if (eventData.button != Platform::Ui::PointerEventData::InputButton::Left || !_dropdownRegistry) return;
    _dropdownRegistry->ToggleDropdown(dropdownGroupId, false);
}

}  // namespace Game::UI
