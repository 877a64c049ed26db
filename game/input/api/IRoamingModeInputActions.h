/*
 * Gives the roaming mode's input actions one call-back method each, so that a listener is an
 * ordinary class instead of a set of separate subscriptions. An implementation is added to the
 * map's view and from then on is called with the context of whichever action changed phase. The
 * interface holds no state, so anything that must last between two calls is kept by the
 * implementation. The methods are pure virtual: a new one here stops every implementing class from
 * being instantiated until it overrides it, if only with an empty body.
 */
#pragma once

#include "Platform/Input/CallbackContext.h"

namespace Game::Input {

// One method per action of the "RoamingModeInput" map, each hearing that action's started,
// performed and cancelled phases once the instance is added to the map's view.
class IRoamingModeInputActions {
public:
    // Virtual, so that an implementation can be destroyed through a pointer to this interface.
    virtual ~IRoamingModeInputActions() = default;
    virtual void OnLook(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnToggleStreakDragons(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnToggleStreakLightning(const Platform::Input::CallbackContext& context) = 0;
    // The two axes arrive as separate actions. An implementation that wants one movement vector
    // has to remember the last value of each, since a call for one axis says nothing about the
    // other.
    virtual void OnHorizontal(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnVertical(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnMouseX(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnMouseY(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnControllerX(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnControllerY(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnFire1(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnFire2(const Platform::Input::CallbackContext& context) = 0;
    // A full press can bring three calls: started, performed and cancelled. A handler that should
    // act once per press has to pick one phase from the context.
    virtual void OnJump(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnReload(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnChangeSpeeds(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnCrouch(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnAction(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnSecondaryUse(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnGrenade(const Platform::Input::CallbackContext& context) = 0;
    // The context carries no slot number, so each of these methods has to supply its own, for
    // example index 0 for the first item in a list that counts from zero.
    virtual void OnEquipFirstItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipSecondItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipThirdItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipFourthItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipFifthItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipSixthItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipSeventhItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipEighthItem(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnEquipNinthItem(const Platform::Input::CallbackContext& context) = 0;
    // Overrides are matched by name and signature, so its place between the ninth and tenth items
    // has no effect on an implementation.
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
    // The two finger positions come in separate calls, so a distance between the fingers needs the
    // latest value of both.
    virtual void OnPrimaryFingerPosition(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnSecondaryFingerPosition(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnSecondaryTouchContact(const Platform::Input::CallbackContext& context) = 0;
};

}  // namespace Game::Input
