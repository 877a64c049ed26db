#pragma once

namespace Platform::Input {

class CallbackContext;
class Gamepad;
class InputAction;
class InputActionAsset;
class InputActionEvent;
class InputActionMap;
struct InputBinding;
class InputControl;
class InputControlPath;
struct InputControlScheme;
class InputDevice;
struct InputSettings;
class InputSystem;
struct InputValue;
class Joystick;
class Keyboard;
class Mouse;
class Pen;
class PlayerInput;
class Pointer;
class Touchscreen;

// Internal to the layer (src/), named by its own headers.
class ActionMapState;

}  // namespace Platform::Input
