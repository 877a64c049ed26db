/*
 * Keeps a list of registered toggles, without owning them, and turns the others off when one goes
 * on. Toggles add themselves when enabled and leave when disabled.
 */
#include "Platform/Ui/ToggleGroup.h"

#include <algorithm>

#include "Platform/Ui/Toggle.h"

namespace Platform::Ui {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Registering twice has no effect, so a toggle is visited once.
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    _toggles.erase(std::remove(_toggles.begin(), _toggles.end(), &toggle), _toggles.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Callbacks may change the list, so the loop walks a copy and skips toggles that have left the
    // group since.
    const auto toggles = _toggles;
    for (Toggle* other : toggles) {
        if (other == &toggle) continue;
        if (std::find(_toggles.begin(), _toggles.end(), other) == _toggles.end()) continue;
        other->Set(false, sendCallback);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* toggle) { return toggle->GetIsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> active;
    for (Toggle* toggle : _toggles) {
        if (toggle->GetIsOn()) active.push_back(toggle);
    }
    return active;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = _allowSwitchOff;
    // Without this, Toggle::Set would switch the last toggle straight back on.
    _allowSwitchOff = true;
    const auto toggles = _toggles;
    for (Toggle* toggle : toggles) toggle->Set(false, sendCallback);
    _allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    // The earliest toggle still registered is chosen; an empty group is left alone.
    if (!_allowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) _toggles.front()->SetIsOn(true);
}

}  // namespace Platform::Ui
