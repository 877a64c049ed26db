/*
 * Ties the asset's maps to the call-back interfaces: each table pairs an action name with the
 * method that hears it, and each constructor hands its map name and table to KorvoInputMapView.
 * The base resolves the names in table order when KorvoInput is built and throws at the first one
 * the map lacks. It keeps action and method under the same index, which is also the index ActionAt
 * takes. AddCallbacks later walks these pairs to subscribe an instance.
 */
#include "game/input/api/KorvoInputMaps.h"

namespace Game::Input {

// The empty table means no action is looked up, but the map itself must still exist or
// construction throws. An instance added to this view is listed without a single connection.
LoadingScreenInputActions::LoadingScreenInputActions(const Platform::Input::InputActionAsset& asset)
    : KorvoInputMapView(asset, "LoadingScreenInput", {}) {}

namespace {

// Position matters as well as name: PointerPress is entry 3, so ActionAt(3) returns it. Inserting
// or moving a row shifts the index of those after it. With four rows, one added instance holds 12
// connections, three phases per action.
constexpr KorvoInputMapView<ITowerModeInputActions>::ActionEntry TowerModeActions[] = {
    {"Move", &ITowerModeInputActions::OnMove},
    {"DesktopZoom", &ITowerModeInputActions::OnDesktopZoom},
    {"PointerPosition", &ITowerModeInputActions::OnPointerPosition},
    {"PointerPress", &ITowerModeInputActions::OnPointerPress},
};

}  // namespace

TowerModeInputActions::TowerModeInputActions(const Platform::Input::InputActionAsset& asset)
    : KorvoInputMapView(asset, "TowerModeInput", TowerModeActions) {}

namespace {

// A renamed action has to change here and in the asset together, otherwise building KorvoInput
// fails. Each method hears started, performed and cancelled alike, so an implementation that wants
// one press per click must check the context's phase.
constexpr KorvoInputMapView<IUIActions>::ActionEntry UIActionEntries[] = {
    {"Navigate", &IUIActions::OnNavigate},
    {"Submit", &IUIActions::OnSubmit},
    {"Cancel", &IUIActions::OnCancel},
    {"Point", &IUIActions::OnPoint},
    {"Click", &IUIActions::OnClick},
    {"ScrollWheel", &IUIActions::OnScrollWheel},
    {"MiddleClick", &IUIActions::OnMiddleClick},
    {"RightClick", &IUIActions::OnRightClick},
    {"TrackedDevicePosition", &IUIActions::OnTrackedDevicePosition},
    {"TrackedDeviceOrientation", &IUIActions::OnTrackedDeviceOrientation},
    {"ToggleAdminPanel", &IUIActions::OnToggleAdminPanel},
    {"Tab", &IUIActions::OnTab},
    {"ToggleTestingTab", &IUIActions::OnToggleTestingTab},
    {"ToggleChatWindow", &IUIActions::OnToggleChatWindow},
};

}  // namespace

UIActions::UIActions(const Platform::Input::InputActionAsset& asset)
    : KorvoInputMapView(asset, "UI", UIActionEntries) {}

namespace {

// Names containing spaces, such as "Mouse X", are lookup keys for the asset and not display text.
// The item rows are not consecutive: First to Ninth are entries 18 to 26, Next is 27 and Tenth is
// 28, so adding a slot number to 18 goes wrong for the tenth. The 43 rows give each added instance
// 129 connections.
constexpr KorvoInputMapView<IRoamingModeInputActions>::ActionEntry RoamingModeActions[] = {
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

// The table is read only during this call; afterwards the view works from the resolved action
// pointers, which stay valid only as long as the asset does.
RoamingModeInputActions::RoamingModeInputActions(const Platform::Input::InputActionAsset& asset)
    : KorvoInputMapView(asset, "RoamingModeInput", RoamingModeActions) {}

}  // namespace Game::Input
