#pragma once

#include "game/input/api/IRoamingModeInputActions.h"
#include "game/input/api/KorvoInputMapView.h"

namespace Game::Input {

// The "RoamingModeInput" map of KorvoInput: one accessor per action, named after the action
// without its blanks.
class RoamingModeInputActions final : public KorvoInputMapView<IRoamingModeInputActions> {
public:
    explicit RoamingModeInputActions(const Platform::Input::InputActionAsset& asset);

    Platform::Input::InputAction& Look() const { return ActionAt(0); }
    Platform::Input::InputAction& ToggleStreakDragons() const { return ActionAt(1); }
    Platform::Input::InputAction& ToggleStreakLightning() const { return ActionAt(2); }
    Platform::Input::InputAction& Horizontal() const { return ActionAt(3); }
    Platform::Input::InputAction& Vertical() const { return ActionAt(4); }
    Platform::Input::InputAction& MouseX() const { return ActionAt(5); }
    Platform::Input::InputAction& MouseY() const { return ActionAt(6); }
    Platform::Input::InputAction& ControllerX() const { return ActionAt(7); }
    Platform::Input::InputAction& ControllerY() const { return ActionAt(8); }
    Platform::Input::InputAction& Fire1() const { return ActionAt(9); }
    Platform::Input::InputAction& Fire2() const { return ActionAt(10); }
    Platform::Input::InputAction& Jump() const { return ActionAt(11); }
    Platform::Input::InputAction& Reload() const { return ActionAt(12); }
    Platform::Input::InputAction& ChangeSpeeds() const { return ActionAt(13); }
    Platform::Input::InputAction& Crouch() const { return ActionAt(14); }
    Platform::Input::InputAction& Action() const { return ActionAt(15); }
    Platform::Input::InputAction& SecondaryUse() const { return ActionAt(16); }
    Platform::Input::InputAction& Grenade() const { return ActionAt(17); }
    Platform::Input::InputAction& EquipFirstItem() const { return ActionAt(18); }
    Platform::Input::InputAction& EquipSecondItem() const { return ActionAt(19); }
    Platform::Input::InputAction& EquipThirdItem() const { return ActionAt(20); }
    Platform::Input::InputAction& EquipFourthItem() const { return ActionAt(21); }
    Platform::Input::InputAction& EquipFifthItem() const { return ActionAt(22); }
    Platform::Input::InputAction& EquipSixthItem() const { return ActionAt(23); }
    Platform::Input::InputAction& EquipSeventhItem() const { return ActionAt(24); }
    Platform::Input::InputAction& EquipEighthItem() const { return ActionAt(25); }
    Platform::Input::InputAction& EquipNinthItem() const { return ActionAt(26); }
    Platform::Input::InputAction& EquipNextItem() const { return ActionAt(27); }
    Platform::Input::InputAction& EquipTenthItem() const { return ActionAt(28); }
    Platform::Input::InputAction& EquipPreviousItem() const { return ActionAt(29); }
    Platform::Input::InputAction& ToggleItemEquip() const { return ActionAt(30); }
    Platform::Input::InputAction& Drop() const { return ActionAt(31); }
    Platform::Input::InputAction& TogglePerspective() const { return ActionAt(32); }
    Platform::Input::InputAction& MouseScrollWheel() const { return ActionAt(33); }
    Platform::Input::InputAction& Lean() const { return ActionAt(34); }
    Platform::Input::InputAction& OpenPanel() const { return ActionAt(35); }
    Platform::Input::InputAction& ClosePanel() const { return ActionAt(36); }
    Platform::Input::InputAction& Next() const { return ActionAt(37); }
    Platform::Input::InputAction& Previous() const { return ActionAt(38); }
    Platform::Input::InputAction& ClearSelectedBlock() const { return ActionAt(39); }
    Platform::Input::InputAction& PrimaryFingerPosition() const { return ActionAt(40); }
    Platform::Input::InputAction& SecondaryFingerPosition() const { return ActionAt(41); }
    Platform::Input::InputAction& SecondaryTouchContact() const { return ActionAt(42); }
};

}  // namespace Game::Input
