#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Vector2.h"
#include "Platform/Input/InputDevice.h"

namespace Platform::Input {

// What every pointing device has: a screen position, its movement since the previous
// update ("delta", summed per update) and a press. Mice, pens and touchscreens are
// pointers, so "<Pointer>/press" binds all three.
class Pointer : public InputDevice {
public:
    InputControl& Position() const { return (*this)["position"]; }
    InputControl& Delta() const { return (*this)["delta"]; }
    InputControl& Press() const { return (*this)["press"]; }

protected:
    // `layout`: the device's own; "Pointer" is added as the one it derives from.
    explicit Pointer(std::string layout) : InputDevice({std::move(layout), "Pointer"}) {}
};

// position, delta and scroll (both summed per update, with x and y), leftButton
// (usage PrimaryAction), rightButton (SecondaryAction), middleButton, forwardButton,
// backButton; press is the left button.
class Mouse final : public Pointer {
public:
    Mouse();

    InputControl& Scroll() const { return (*this)["scroll"]; }
    InputControl& LeftButton() const { return (*this)["leftButton"]; }
    InputControl& RightButton() const { return (*this)["rightButton"]; }
    InputControl& MiddleButton() const { return (*this)["middleButton"]; }
};

// position, delta, tip (usage PrimaryAction), eraser, firstBarrelButton,
// secondBarrelButton, pressure, inRange; press is the tip.
class Pen final : public Pointer {
public:
    Pen();

    InputControl& Tip() const { return (*this)["tip"]; }
};

// Where a finger is in its contact, as of the input system's current update: it came down
// (Began) or lifted (Ended) in this update, or it stays down and moved (Moved) or not
// (Stationary) in it; None while no finger is on that slot.
enum class TouchPhase { None = 0, Began = 1, Moved = 2, Stationary = 3, Ended = 4 };

// touch0..touch9, each a touch with touchId, position, delta (summed per update), press
// and pressure. primaryTouch follows the first finger down: it becomes primary when it
// touches while no other primary finger is down, and stays so (released, at its last
// position) until another finger comes down after it lifted. position, delta and press
// of the screen itself are those of the primary touch.
class Touchscreen final : public Pointer {
public:
    static constexpr int TouchCount = 10;

    Touchscreen();

    // Throws std::out_of_range outside 0..TouchCount-1.
    InputControl& Touch(int index) const;
    InputControl& PrimaryTouch() const { return (*this)["primaryTouch"]; }
    // The touch slot primaryTouch follows; -1 before the first touch.
    int PrimaryTouchIndex() const { return _primary; }
    // The phase of the touch slot in the current update; None outside 0..TouchCount-1.
    TouchPhase Phase(int index) const;
    // Where the finger on the slot came down (its position in the update it began); (0, 0)
    // before its first contact.
    Engine::Vector2 StartPosition(int index) const;

protected:
    void OnStateWritten(InputControl& control) override;

private:
    InputControl& AddDerivedVector2(InputControl* parent, const char* name, const char* part);
    const InputControl* PrimaryPart(const char* part) const;

    InputControl* _touches[TouchCount] = {};
    int _primary = -1;
    // Per slot: pressed as last written, and the updates its contact began and ended in.
    bool _down[TouchCount] = {};
    long long _beganUpdate[TouchCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    long long _endedUpdate[TouchCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    Engine::Vector2 _start[TouchCount] = {};
};

// Keys by name: "a".."z", "0".."9", "f1".."f12", "space", "enter", "tab", "escape",
// "backspace", the arrows ("upArrow"), the modifiers ("leftShift", "rightCtrl", ...), the
// number pad ("numpad0", "numpadEnter", ...) and punctuation ("comma", "slash", ...).
// "shift", "ctrl" and "alt" are down while either of their keys is. Enter and the pad's
// enter have the usage Submit, escape has Cancel.
class Keyboard final : public InputDevice {
public:
    Keyboard();

    // Throws std::invalid_argument for a name the keyboard has no key for.
    InputControl& Key(std::string_view name) const { return (*this)[name]; }
};

// leftStick (usage Primary2DMotion) and rightStick (Secondary2DMotion), each with x, y,
// up, down, left and right; dpad; buttonSouth (PrimaryAction, Submit), buttonEast (Back,
// Cancel), buttonWest (SecondaryAction), buttonNorth; leftShoulder, rightShoulder;
// leftTrigger and rightTrigger (analog buttons); leftStickPress, rightStickPress; start
// (Menu), select.
class Gamepad final : public InputDevice {
public:
    Gamepad();

    InputControl& LeftStick() const { return (*this)["leftStick"]; }
    InputControl& RightStick() const { return (*this)["rightStick"]; }
};

// stick (usage Primary2DMotion, with x, y, up, down, left and right), trigger
// (PrimaryTrigger, PrimaryAction, Submit), hat (a direction pad with the usage Hatswitch)
// and twist.
class Joystick final : public InputDevice {
public:
    Joystick();

    InputControl& Stick() const { return (*this)["stick"]; }
};

}  // namespace Platform::Input
