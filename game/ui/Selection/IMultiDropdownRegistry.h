#pragma once

#include <string>

#include "game/ui/Selection/IMultiContentDropdown.h"

namespace Game::UI {

// The open drop-down panels by group id, so that an item anywhere can close its own.
class IMultiDropdownRegistry {
public:
    virtual ~IMultiDropdownRegistry() = default;
    // A blank group id is not registered; a group id already taken keeps its first
    // dropdown (logged).
    virtual void RegisterDropdown(IMultiContentDropdown& dropdown) = 0;
    // Removes the dropdown wherever it is registered; others are left alone.
    virtual void UnregisterDropdown(IMultiContentDropdown& dropdown) = 0;
    // An unknown group id does nothing.
    virtual void ToggleDropdown(const std::string& groupId, bool isActive) = 0;
};

}  // namespace Game::UI
