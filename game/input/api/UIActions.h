/*
 * Offers the actions of the "UI" map as named accessors over the base class's numbered ones. The
 * numbers follow the table in UIActions.cpp, so the two files have to change together.
 */
#pragma once

#include "game/input/api/IUIActions.h"
#include "game/input/api/KorvoInputMapView.h"

namespace Game::Input {

// The "UI" map of KorvoInput: one accessor per action, named after the action
// without its blanks.
class UIActions final : public KorvoInputMapView<IUIActions> {
public:
    // Explicit, so an asset is not converted to a view by accident.
    explicit UIActions(const Platform::Input::InputActionAsset& asset);

    // Each accessor returns a reference, not a copy, so a change made through it is seen by others
    // who use the same action.
    Platform::Input::InputAction& Navigate() const { return ActionAt(0); }
    Platform::Input::InputAction& Submit() const { return ActionAt(1); }
    Platform::Input::InputAction& Cancel() const { return ActionAt(2); }
    Platform::Input::InputAction& Point() const { return ActionAt(3); }
    Platform::Input::InputAction& Click() const { return ActionAt(4); }
    Platform::Input::InputAction& ScrollWheel() const { return ActionAt(5); }
    Platform::Input::InputAction& MiddleClick() const { return ActionAt(6); }
    Platform::Input::InputAction& RightClick() const { return ActionAt(7); }
    Platform::Input::InputAction& TrackedDevicePosition() const { return ActionAt(8); }
    Platform::Input::InputAction& TrackedDeviceOrientation() const { return ActionAt(9); }
    Platform::Input::InputAction& ToggleAdminPanel() const { return ActionAt(10); }
    Platform::Input::InputAction& Tab() const { return ActionAt(11); }
    Platform::Input::InputAction& ToggleTestingTab() const { return ActionAt(12); }
    // Row 13 is the last of 14; an index beyond it has no entry in the table.
    Platform::Input::InputAction& ToggleChatWindow() const { return ActionAt(13); }
};

}  // namespace Game::Input
