/*
 * Maps group ids to dropdowns it does not own and forwards open and close requests to them.
 */
#include "game/ui/Selection/MultiContentDropdownRegistry.h"

#include <iterator>

#include <fmt/format.h>

#include "Platform/Log/Debug.h"
#include "base/utils/StringUtils.h"

namespace Game::UI {

void MultiContentDropdownRegistry::RegisterDropdown(IMultiContentDropdown& dropdown) {
    const std::string& groupId = dropdown.GroupId();
    if (Base::Utils::StringUtils::IsNullOrWhiteSpace(groupId)) return;
    const auto [entry, added] = _dropdowns.try_emplace(groupId, &dropdown);
    // Registering the same dropdown twice under one id is silent; only a different one is
    // reported.
    if (!added && entry->second != &dropdown) {
        Platform::Log::Debug::LogWarning(fmt::format(
            "MultiContentDropdownRegistry: the group id \"{}\" already has a dropdown; the new one is not registered",
            groupId));
    }
}

void MultiContentDropdownRegistry::UnregisterDropdown(IMultiContentDropdown& dropdown) {
    // Compares pointers, not ids, because a dropdown's group id is a public field that may have
    // changed since registration. A dropdown refused as a duplicate matches no entry, so the first
    // holder keeps its place.
    for (auto entry = _dropdowns.begin(); entry != _dropdowns.end();) {
        entry = entry->second == &dropdown ? _dropdowns.erase(entry) : std::next(entry);
    }
}

void MultiContentDropdownRegistry::ToggleDropdown(const std::string& groupId, bool isActive) {
    const auto entry = _dropdowns.find(groupId);
    if (entry == _dropdowns.end()) return;
    entry->second->Toggle(isActive);
}

}  // namespace Game::UI
