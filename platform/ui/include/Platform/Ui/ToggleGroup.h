#pragma once

#include <vector>

#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// Toggles of which at most one is on (exactly one unless switching off is allowed).
class ToggleGroup : public UIBehaviour {
public:
    bool GetAllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // The toggle went on: every other one goes off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without switching off and none on: the first toggle goes on.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }

private:
    std::vector<Toggle*> _toggles;
    bool _allowSwitchOff = false;
};

}  // namespace Platform::Ui
