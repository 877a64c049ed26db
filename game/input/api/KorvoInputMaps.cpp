#include "game/input/api/KorvoInputMaps.h"

namespace Game::Input {

namespace {

constexpr KorvoInputMapView<IRoamingModeInputActions>::ActionEntry Actions[] = {
    {"Look", &IRoamingModeInputActions::OnLook},
    {"ToggleStreakDragons", &IRoamingModeInputActions::OnToggleStreakDragons},
    {"ToggleStreakLightning", &IRoamingModeInputActions::OnToggleStreakLightning},
    {"Horizontal", &IRoamingModeInputActions::OnHorizontal},
    {"Vertical", &IRoamingModeInputActions::OnVertical},
    {"Mouse X", &IRoamingModeInputActions::OnMouseX},
    {"Mouse Y", &IRoamingModeInputActions::OnMouseY},
    {"Controller X", &IRoamingModeInputActions::OnControllerX},
    {"Controller Y", &IRoamingModeInputActions::OnControllerY},
    {"Fire1", &IRoamingModeInputActions::OnFire1},
    {"Fire2", &IRoamingModeInputActions::OnFire2},
    {"Jump", &IRoamingModeInputActions::OnJump},
    {"Reload", &IRoamingModeInputActions::OnReload},
    {"Change Speeds", &IRoamingModeInputActions::OnChangeSpeeds},
    {"Crouch", &IRoamingModeInputActions::OnCrouch},
    {"Action", &IRoamingModeInputActions::OnAction},
    {"SecondaryUse", &IRoamingModeInputActions::OnSecondaryUse},
    {"Grenade", &IRoamingModeInputActions::OnGrenade},
    {"Equip First Item", &IRoamingModeInputActions::OnEquipFirstItem},
    {"Equip Second Item", &IRoamingModeInputActions::OnEquipSecondItem},
    {"Equip Third Item", &IRoamingModeInputActions::OnEquipThirdItem},
    {"Equip Fourth Item", &IRoamingModeInputActions::OnEquipFourthItem},
    {"Equip Fifth Item", &IRoamingModeInputActions::OnEquipFifthItem},
    {"Equip Sixth Item", &IRoamingModeInputActions::OnEquipSixthItem},
    {"Equip Seventh Item", &IRoamingModeInputActions::OnEquipSeventhItem},
    {"Equip Eighth Item", &IRoamingModeInputActions::OnEquipEighthItem},
    {"Equip Ninth Item", &IRoamingModeInputActions::OnEquipNinthItem},
    {"Equip Next Item", &IRoamingModeInputActions::OnEquipNextItem},
    {"Equip Tenth Item", &IRoamingModeInputActions::OnEquipTenthItem},
    {"Equip Previous Item", &IRoamingModeInputActions::OnEquipPreviousItem},
    {"Toggle Item Equip", &IRoamingModeInputActions::OnToggleItemEquip},
    {"Drop", &IRoamingModeInputActions::OnDrop},
    {"Toggle Perspective", &IRoamingModeInputActions::OnTogglePerspective},
    {"Mouse ScrollWheel", &IRoamingModeInputActions::OnMouseScrollWheel},
    {"Lean", &IRoamingModeInputActions::OnLean},
    {"Open Panel", &IRoamingModeInputActions::OnOpenPanel},
    {"Close Panel", &IRoamingModeInputActions::OnClosePanel},
    {"Next", &IRoamingModeInputActions::OnNext},
    {"Previous", &IRoamingModeInputActions::OnPrevious},
    {"ClearSelectedBlock", &IRoamingModeInputActions::OnClearSelectedBlock},
    {"PrimaryFingerPosition", &IRoamingModeInputActions::OnPrimaryFingerPosition},
    {"SecondaryFingerPosition", &IRoamingModeInputActions::OnSecondaryFingerPosition},
    {"SecondaryTouchContact", &IRoamingModeInputActions::OnSecondaryTouchContact},
};

}  // namespace

RoamingModeInputActions::RoamingModeInputActions(const Platform::Input::InputActionAsset& asset)
    : KorvoInputMapView(asset, "RoamingModeInput", Actions) {}

}  // namespace Game::Input
