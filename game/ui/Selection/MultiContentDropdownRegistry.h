#pragma once

#include <map>
#include <string>

#include "game/ui/Selection/IMultiDropdownRegistry.h"

namespace Game::UI {

class MultiContentDropdownRegistry final : public IMultiDropdownRegistry {
public:
    void RegisterDropdown(IMultiContentDropdown& dropdown) override;
    void UnregisterDropdown(IMultiContentDropdown& dropdown) override;
    void ToggleDropdown(const std::string& groupId, bool isActive) override;

    bool IsRegistered(const std::string& groupId) const { return _dropdowns.contains(groupId); }

private:
    // Dropdowns take themselves out when they go, so every entry is alive.
    std::map<std::string, IMultiContentDropdown*> _dropdowns;
};

}  // namespace Game::UI
