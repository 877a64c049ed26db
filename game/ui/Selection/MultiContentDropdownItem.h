#pragma once

#include <memory>
#include <string>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "game/ui/api/Fwd.h"

namespace Game::UI {

// An entry inside a drop-down panel: a primary click closes the dropdown of its group.
class MultiContentDropdownItem : public Platform::Engine::Component,
                                 public Platform::Di::IInjectable,
                                 public Platform::Ui::IPointerClickHandler {
public:
    std::string dropdownGroupId;

    void Construct(Platform::Di::IObjectResolver& resolver) override;
    void OnPointerClick(Platform::Ui::PointerEventData& eventData) override;

private:
    std::shared_ptr<IMultiDropdownRegistry> _dropdownRegistry;
};

}  // namespace Game::UI
