/*
 * Gives typed access to four action maps of the game's input asset. Each map has a pair of types:
 * a call-back interface with one pure method per action, and a view class whose accessors return
 * the actions by position. Code builds a view from the asset, then either asks an accessor for one
 * action or adds an interface instance to the view and gets called back. An accessor's name is
 * only a label over the index it passes to ActionAt, so the index has meaning only together with
 * the order of the action table the view was built with. The call-back methods are declared in
 * that same order.
 */
#pragma once

#include "Platform/Input/CallbackContext.h"
#include "game/input/api/KorvoInputMapView.h"

namespace Game::Input {

// The "LoadingScreenInput" map has no actions, so its call-back instances hear nothing.
class ILoadingScreenInputActions {
public:
    // Lets an implementer be destroyed through a pointer to this interface. There is no pure
    // method here, so a deriving class has nothing to override; the type fills the template
    // argument that KorvoInputMapView takes.
    virtual ~ILoadingScreenInputActions() = default;
};

// The "LoadingScreenInput" map of KorvoInput.
class LoadingScreenInputActions final : public KorvoInputMapView<ILoadingScreenInputActions> {
public:
    // Being explicit, the constructor keeps an asset from turning silently into a view where a
    // view is expected; the other views in this header do the same.
    explicit LoadingScreenInputActions(const Platform::Input::InputActionAsset& asset);
};

// One method per action of the "TowerModeInput" map, each hearing that action's started,
// performed and cancelled phases once the instance is added to the map's view.
class ITowerModeInputActions {
public:
    virtual ~ITowerModeInputActions() = default;
    // Like the rest of the interface this is pure, so a class that leaves out even one of the four
    // methods stays abstract and cannot be created. Adding an action here means touching each
    // implementer.
    virtual void OnMove(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnDesktopZoom(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnPointerPosition(const Platform::Input::CallbackContext& context) = 0;
    // A press and its release can arrive as three calls, one for each phase. An implementer that
    // wants to react once per press has to look at the phase in the context rather than count
    // calls.
    virtual void OnPointerPress(const Platform::Input::CallbackContext& context) = 0;
};

// The "TowerModeInput" map of KorvoInput: one accessor per action, named after the action
// without its blanks.
class TowerModeInputActions final : public KorvoInputMapView<ITowerModeInputActions> {
public:
    // The base class gets the map name and a table of four entries, in the order Move,
    // DesktopZoom, PointerPosition, PointerPress. That order is what the numbers 0 to 3 below rely
    // on.
    explicit TowerModeInputActions(const Platform::Input::InputActionAsset& asset);

    // The accessor is const but returns a non-const action, so a holder of a const view can still
    // change the action itself.
    Platform::Input::InputAction& Move() const { return ActionAt(0); }
    Platform::Input::InputAction& DesktopZoom() const { return ActionAt(1); }
    Platform::Input::InputAction& PointerPosition() const { return ActionAt(2); }
    // The highest index is one less than the number of entries: four actions, so 3. A new action
    // is easiest to add at the end, because inserting one earlier shifts each index after it.
    Platform::Input::InputAction& PointerPress() const { return ActionAt(3); }
};

// One method per action of the "UI" map, each hearing that action's started,
// performed and cancelled phases once the instance is added to the map's view.
class IUIActions {
public:
    virtual ~IUIActions() = default;
    // An implementer has to override all 14 methods, even for actions it ignores; an empty body is
    // enough for those.
    virtual void OnNavigate(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnSubmit(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnCancel(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnPoint(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnClick(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnScrollWheel(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnMiddleClick(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnRightClick(const Platform::Input::CallbackContext& context) = 0;
    // Position and orientation are separate actions, so they arrive as separate calls. An
    // implementer that needs both has to keep the last value of one until it hears the other.
    virtual void OnTrackedDevicePosition(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnTrackedDeviceOrientation(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnToggleAdminPanel(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnTab(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnToggleTestingTab(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnToggleChatWindow(const Platform::Input::CallbackContext& context) = 0;
};

// The "UI" map of KorvoInput: one accessor per action, named after the action
// without its blanks.
class UIActions final : public KorvoInputMapView<IUIActions> {
public:
    // Hands the base class the name "UI" and the table of 14 entries that the indexes 0 to 13
    // below refer to.
    explicit UIActions(const Platform::Input::InputActionAsset& asset);

    // Indexes are plain numbers that the compiler cannot check against the action names. Swapping
    // two table entries without swapping the numbers here still compiles, and Navigate() would
    // then return another action.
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
    // Indexes 10 to 13 belong to the panel, tab and chat actions, which follow the pointer and
    // tracked-device actions in the same numbering without a gap.
    Platform::Input::InputAction& ToggleAdminPanel() const { return ActionAt(10); }
    Platform::Input::InputAction& Tab() const { return ActionAt(11); }
    Platform::Input::InputAction& ToggleTestingTab() const { return ActionAt(12); }
    Platform::Input::InputAction& ToggleChatWindow() const { return ActionAt(13); }
};

// One method per action of the "RoamingModeInput" map, each hearing that action's started,
// performed and cancelled phases once the instance is added to the map's view.
class IRoamingModeInputActions {
public:
    virtual ~IRoamingModeInputActions() = default;
    // This is the widest of the interfaces, with 43 pure methods. A class interested in only a few
    // of them still has to define the others before it can be created.
    virtual void OnLook(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnToggleStreakDragons(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnToggleStreakLightning(const Platform::Input::CallbackContext& context) = 0;
    // Horizontal and vertical input come as two actions, so a diagonal push is heard in two calls,
    // not as one vector. The X and Y pairs for mouse and controller below are split in the same
    // way.
    virtual void OnHorizontal(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnVertical(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnMouseX(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnMouseY(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnControllerX(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnControllerY(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnFire1(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnFire2(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnJump(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnReload(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnChangeSpeeds(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnCrouch(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnAction(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnSecondaryUse(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnGrenade(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipFirstItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipSecondItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipThirdItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipFourthItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipFifthItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipSixthItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipSeventhItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipEighthItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipNinthItem(const Platform::Input::CallbackContext& context) = 0;
    // The next-item method stands between the ninth and the tenth item, and the previous-item
    // method comes after the tenth. The accessors of RoamingModeInputActions follow this uneven
    // order too.
    virtual void OnEquipNextItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipTenthItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipPreviousItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnToggleItemEquip(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnDrop(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnTogglePerspective(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnMouseScrollWheel(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnLean(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnOpenPanel(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnClosePanel(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnNext(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnPrevious(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnClearSelectedBlock(const Platform::Input::CallbackContext& context) = 0;
    // The two finger positions and the second finger's contact are three separate actions, so a
    // handler for a two-finger gesture has to combine state from several calls.
    virtual void OnPrimaryFingerPosition(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnSecondaryFingerPosition(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnSecondaryTouchContact(const Platform::Input::CallbackContext& context) = 0;
};

// The "RoamingModeInput" map of KorvoInput: one accessor per action, named after the action
// without its blanks.
class RoamingModeInputActions final : public KorvoInputMapView<IRoamingModeInputActions> {
public:
    // The accessors below use the indexes 0 to 42, so the map needs at least 43 actions, in the
    // order in which IRoamingModeInputActions declares its methods.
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
    // Returns the one action that is itself called "Action"; access by number goes through
    // ActionAt instead.
    Platform::Input::InputAction& Action() const { return ActionAt(15); }
    Platform::Input::InputAction& SecondaryUse() const { return ActionAt(16); }
    Platform::Input::InputAction& Grenade() const { return ActionAt(17); }
    // The first nine items sit at 17 plus their number: the first at 18, the ninth at 17 + 9 = 26.
    // The rule ends there, so do not compute an index from an item number beyond nine.
    Platform::Input::InputAction& EquipFirstItem() const { return ActionAt(18); }
    Platform::Input::InputAction& EquipSecondItem() const { return ActionAt(19); }
    Platform::Input::InputAction& EquipThirdItem() const { return ActionAt(20); }
    Platform::Input::InputAction& EquipFourthItem() const { return ActionAt(21); }
    Platform::Input::InputAction& EquipFifthItem() const { return ActionAt(22); }
    Platform::Input::InputAction& EquipSixthItem() const { return ActionAt(23); }
    Platform::Input::InputAction& EquipSeventhItem() const { return ActionAt(24); }
    Platform::Input::InputAction& EquipEighthItem() const { return ActionAt(25); }
    Platform::Input::InputAction& EquipNinthItem() const { return ActionAt(26); }
    // Index 27 is where the tenth item would be if the run went on, but it belongs to the
    // next-item action.
    Platform::Input::InputAction& EquipNextItem() const { return ActionAt(27); }
    // The tenth item is at 28, not 27, because the next-item action comes before it.
    Platform::Input::InputAction& EquipTenthItem() const { return ActionAt(28); }
    Platform::Input::InputAction& EquipPreviousItem() const { return ActionAt(29); }
    Platform::Input::InputAction& ToggleItemEquip() const { return ActionAt(30); }
    Platform::Input::InputAction& Drop() const { return ActionAt(31); }
    Platform::Input::InputAction& TogglePerspective() const { return ActionAt(32); }
    Platform::Input::InputAction& MouseScrollWheel() const { return ActionAt(33); }
    Platform::Input::InputAction& Lean() const { return ActionAt(34); }
    Platform::Input::InputAction& OpenPanel() const { return ActionAt(35); }
    Platform::Input::InputAction& ClosePanel() const { return ActionAt(36); }
    // Next and Previous are actions of their own at 37 and 38, apart from EquipNextItem at 27 and
    // EquipPreviousItem at 29.
    Platform::Input::InputAction& Next() const { return ActionAt(37); }
    Platform::Input::InputAction& Previous() const { return ActionAt(38); }
    Platform::Input::InputAction& ClearSelectedBlock() const { return ActionAt(39); }
    Platform::Input::InputAction& PrimaryFingerPosition() const { return ActionAt(40); }
    Platform::Input::InputAction& SecondaryFingerPosition() const { return ActionAt(41); }
    // The last index, 42, closes a run without gaps or repeats that starts at 0.
    Platform::Input::InputAction& SecondaryTouchContact() const { return ActionAt(42); }
};

}  // namespace Game::Input
