#pragma once

#include <string_view>

#include "Platform/Engine/Vector2.h"
#include "game/input/api/IInputAction.h"
#include "game/input/api/InputEventArgs.h"

namespace Game::Input {

// The game's input manager and the action maps it owns (the KorvoInput asset: "UI",
// ...), as far as other subsystems reach into them.
class IInputManager {
public:
    virtual ~IInputManager() = default;

    // The named action of the named map, or null when either is unknown. The action
    // belongs to the manager and lives as long as it does.
    virtual IInputAction* FindAction(std::string_view mapName, std::string_view actionName) = 0;

    // Some active pauser wants game input paused.
    virtual bool IsInputPaused() const = 0;
    virtual Game::Input::MobileInputState MobileInputState() const = 0;
    // The mobile input state has its Enabled flag: the on-screen controls steer.
    bool IsMobileInputEnabled() const { return HasFlag(MobileInputState(), Game::Input::MobileInputState::Enabled); }
    // The UI event system has a selected object (a text field being edited).
    virtual bool IsUIElementFocused() const = 0;
    // The UI's last hit for that pointer lies on a UI layer; -1 is the current pointer.
    virtual bool IsUIElementHovered(int pointerOrTouchId) = 0;
    // The pointer device's screen position; false and (0, 0) without a pointer device.
    virtual bool TryGetPointerPosition(Platform::Engine::Vector2& position) = 0;
    // A UI element on the UI layers lies under the screen position.
    virtual bool HasUIElementAt(Platform::Engine::Vector2 position) = 0;
};

}  // namespace Game::Input
