/*
 * Shows and hides HUD elements by group name, subject to a veto by registered handlers.
 * SetGroupVisible looks up the members and puts each through CanToggleElement before touching it.
 * Elements and handlers are borrowed pointers, so they have to be unregistered before they are
 * destroyed.
 */
#include "game/hud/Framework/HudElementGroupsService.h"

#include <algorithm>

namespace Game::Hud {

void HudElementGroupsService::RegisterElement(ITogglableHudElement& element) {
    auto& members = _groups[element.Group()];
    if (std::find(members.begin(), members.end(), &element) == members.end()) members.push_back(&element);
}

// The group is looked up by the element's current name, so Group() has to answer as it did at
// registration.
void HudElementGroupsService::UnregisterElement(ITogglableHudElement& element) {
    // An emptied group stays, as a known name.
    if (auto found = _groups.find(element.Group()); found != _groups.end()) std::erase(found->second, &element);
}

void HudElementGroupsService::RegisterGroupCustomVisibilityHandler(IHudGroupCustomVisibilityHandler& handler) {
    if (std::find(_handlers.begin(), _handlers.end(), &handler) == _handlers.end()) _handlers.push_back(&handler);
}

void HudElementGroupsService::UnregisterGroupCustomVisibilityHandler(IHudGroupCustomVisibilityHandler& handler) {
    std::erase(_handlers, &handler);
}

bool HudElementGroupsService::CanToggleElement(const ITogglableHudElement* element, bool visible) {
    if (!element) return false;
    // A copy, so a handler may register or unregister handlers while it is being asked.
    const std::vector<IHudGroupCustomVisibilityHandler*> handlers = _handlers;
    for (IHudGroupCustomVisibilityHandler* handler : handlers) {
        // One refusal decides; handlers that do not handle the group have no say, and with no
        // handlers the change is allowed.
        if (handler && handler->ShouldHandleGroup(element->Group()) &&
            !handler->CanToggleGroup(element->Group(), visible)) {
            return false;
        }
    }
    return true;
}

void HudElementGroupsService::SetGroupVisible(const std::string& group, bool visible) {
    const auto found = _groups.find(group);
    if (found == _groups.end()) return;
    // A copy: an element may leave its group while it is shown or hidden.
    const std::vector<ITogglableHudElement*> members = found->second;
    for (ITogglableHudElement* element : members) {
        // Permission is asked per element: with three members, a handler may be asked three times.
        if (CanToggleElement(element, visible)) element->SetVisible(visible);
    }
}

// Gives 0 both for an unknown group and for an emptied one.
std::size_t HudElementGroupsService::GroupSize(const std::string& group) const {
    const auto found = _groups.find(group);
    return found == _groups.end() ? 0 : found->second.size();
}

}  // namespace Game::Hud
