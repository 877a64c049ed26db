#pragma once

#include <functional>

#include "Platform/Bus/Subscription.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Game::Tower {

// The change of the tower input's virtual position since the previous frame: x turns
// the tower, y moves the view up or down it, z zooms.
using TowerInputChanged = std::function<void(Platform::Engine::Vector3 delta)>;

// The pointer buttons a tower drag can be made with.
enum class TowerPointerButton { Left = 0, Right = 1, Middle = 2 };

// The tower input: pointer drags, scroll and pinch, keys or a stick and the on-screen
// arrow buttons turned into one stream of per-frame changes with inertia.
class ITowerInputController {
public:
    virtual ~ITowerInputController() = default;

    virtual Platform::Bus::Subscription OnChanged(TowerInputChanged handler) = 0;

    // Tuning, read and written at run time by the administrator screens.
    virtual Platform::Engine::Vector2 MouseInputSensitivity() const = 0;
    virtual void SetMouseInputSensitivity(Platform::Engine::Vector2 value) = 0;
    virtual Platform::Engine::Vector2 NonMouseInputSensitivity() const = 0;
    virtual void SetNonMouseInputSensitivity(Platform::Engine::Vector2 value) = 0;
    virtual bool MouseInertia() const = 0;
    virtual void SetMouseInertia(bool value) = 0;
    virtual bool NonMouseInertia() const = 0;
    virtual void SetNonMouseInertia(bool value) = 0;
    virtual Platform::Engine::Vector2 MouseDecelerationRate() const = 0;
    virtual void SetMouseDecelerationRate(Platform::Engine::Vector2 value) = 0;
    virtual Platform::Engine::Vector2 NonMouseAcceleration() const = 0;
    virtual void SetNonMouseAcceleration(Platform::Engine::Vector2 value) = 0;
    virtual Platform::Engine::Vector2 NonMouseDeceleration() const = 0;
    virtual void SetNonMouseDeceleration(Platform::Engine::Vector2 value) = 0;
    virtual Platform::Engine::Vector2 NonMouseDecelerationDuration() const = 0;
    virtual void SetNonMouseDecelerationDuration(Platform::Engine::Vector2 value) = 0;
    virtual float SwipeTimeThreshold() const = 0;
    virtual void SetSwipeTimeThreshold(float value) = 0;

    // The on-screen arrows: -1, 0 or 1 per axis until set again; a non-zero value
    // replaces the keyboard or stick value of that axis.
    virtual void SetVerticalInput(int value) = 0;
    virtual void SetHorizontalInput(int value) = 0;

    // A press that may become a drag: it stops running inertia.
    virtual void OnInitializePotentialDrag(TowerPointerButton button) = 0;
    virtual void OnBeginDrag(TowerPointerButton button, Platform::Engine::Vector2 position) = 0;
    virtual void OnDrag(TowerPointerButton button, Platform::Engine::Vector2 dragPosition) = 0;
    virtual void OnEndDrag(TowerPointerButton button) = 0;
    // Wheel lines on the desktop, pinch pixels on mobile.
    virtual void OnScroll(float scrollDelta, bool isMobile) = 0;
};

}  // namespace Game::Tower
