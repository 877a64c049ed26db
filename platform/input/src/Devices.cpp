/*
 * Builds the controls of each input device in its constructor and keeps the contact state of a
 * touchscreen. Some controls store no state of their own but read another control when asked, such
 * as the press of a mouse or pen. On a touchscreen OnStateWritten follows the position and press
 * of each touch and chooses the primary one, which the device's top-level controls and
 * primaryTouch then read through PrimaryPart. Phase compares the update numbers stamped there with
 * the system's current count.
 */
#include "Platform/Input/Devices.h"

#include <stdexcept>
#include <string>

#include "Platform/Input/InputSystem.h"

namespace Platform::Input {

Mouse::Mouse() : Pointer("Mouse") {
    AddVector2("position");
    AddVector2("delta", nullptr, true);
    AddVector2("scroll", nullptr, true);
    const InputControl& left = AddButton("leftButton", {"PrimaryAction"});
    AddButton("rightButton", {"SecondaryAction"});
    AddButton("middleButton");
    AddButton("forwardButton");
    AddButton("backButton");
    // The reader keeps a reference to the button itself, so that control must stay at its address
    // for as long as this one can be read.
    AddDerived(nullptr, "press", "Button", InputValueType::Float, [&left] { return left.ReadValue(); });
}

Pen::Pen() : Pointer("Pen") {
    AddVector2("position");
    AddVector2("delta", nullptr, true);
    const InputControl& tip = AddButton("tip", {"PrimaryAction"});
    AddButton("eraser");
    AddButton("firstBarrelButton");
    AddButton("secondBarrelButton");
    AddAxis("pressure");
    AddButton("inRange");
    AddDerived(nullptr, "press", "Button", InputValueType::Float, [&tip] { return tip.ReadValue(); });
}

Touchscreen::Touchscreen() : Pointer("Touchscreen") {
    InputControl& primary = AddDerived(nullptr, "primaryTouch", "Touch", InputValueType::Vector2, [this] {
        const InputControl* position = PrimaryPart("position");
        // Until a first touch has been pressed there is no primary, and the derived controls read
        // as zero.
        return position ? position->ReadValue() : InputValue::Zero(InputValueType::Vector2);
    });
    AddDerived(&primary, "touchId", "Integer", InputValueType::Float, [this] {
        const InputControl* id = PrimaryPart("touchId");
        return id ? id->ReadValue() : InputValue::Of(0.0f);
    });
    AddDerivedVector2(&primary, "position", "position");
    AddDerivedVector2(&primary, "delta", "delta");
    AddDerived(&primary, "press", "Button", InputValueType::Float, [this] {
        const InputControl* press = PrimaryPart("press");
        return press ? press->ReadValue() : InputValue::Of(0.0f);
    });
    AddDerivedVector2(nullptr, "position", "position");
    AddDerivedVector2(nullptr, "delta", "delta");
    AddDerived(nullptr, "press", "Button", InputValueType::Float, [this] {
        const InputControl* press = PrimaryPart("press");
        return press ? press->ReadValue() : InputValue::Of(0.0f);
    });

    for (int index = 0; index < TouchCount; ++index) {
        // A touch reads as its position.
        InputControl& touch = AddDerived(nullptr, "touch" + std::to_string(index), "Touch", InputValueType::Vector2,
                                         [] { return InputValue(); });
        AddControl(&touch, "touchId", "Integer", InputValueType::Float);
        const InputControl* position = &AddVector2("position", &touch);
        // The touch has to exist before its position can be added as a child, so it starts with a
        // placeholder reader that is replaced here. The pointer is captured by value because the
        // local variable ends with the loop pass.
        SetReader(touch, [position] { return position->ReadValue(); });
        AddVector2("delta", &touch, true);
        AddButton("press", {}, &touch);
        AddAxis("pressure", {}, &touch);
        _touches[index] = &touch;
    }
}

InputControl& Touchscreen::Touch(int index) const {
    if (index < 0 || index >= TouchCount) throw std::out_of_range("Touchscreen has no touch " + std::to_string(index));
    return *_touches[index];
}

const InputControl* Touchscreen::PrimaryPart(const char* part) const {
    return _primary < 0 ? nullptr : _touches[_primary]->TryGetChildControl(part);
}

InputControl& Touchscreen::AddDerivedVector2(InputControl* parent, const char* name, const char* part) {
    // Looks the primary touch up at each read, so the vector and its x and y follow a change of
    // primary at once. Just the pointer to the part's name is kept, which works because the
    // callers pass literals.
    const auto read = [this, part] {
        const InputControl* source = PrimaryPart(part);
        return source ? source->ReadValue().AsVector2() : Engine::Vector2();
    };
    InputControl& vector =
        AddDerived(parent, name, "Vector2", InputValueType::Vector2, [read] { return InputValue::Of(read()); });
    AddDerived(&vector, "x", "Axis", InputValueType::Float, [read] { return InputValue::Of(read().x); });
    AddDerived(&vector, "y", "Axis", InputValueType::Float, [read] { return InputValue::Of(read().y); });
    return vector;
}

void Touchscreen::OnStateWritten(InputControl& control) {
    // Only direct children of a top-level control matter here; a deeper one, such as the x of a
    // touch's position, has a grandparent and is ignored.
    if (!control.Parent() || control.Parent()->Parent()) return;
    int index = 0;
    while (index < TouchCount && _touches[index] != control.Parent()) ++index;
    // The parent is no touch slot, as with the parts of primaryTouch.
    if (index == TouchCount) return;
    const long long update = System() ? System()->UpdateCount() : 0;
    if (control.Name() == "position") {
        // The position written in the update the contact began is where it started, in
        // whichever order that update's press and position events came.
        if (_beganUpdate[index] == update || !_down[index]) _start[index] = control.ReadValue().AsVector2();
        return;
    }
    if (control.Name() != "press") return;
    const bool pressed = control.IsPressed();
    // Stamps only real changes, so a repeated press does not restart the contact. If press arrives
    // in update 7 while position still reads (10, 10), and (200, 50) follows in the same update,
    // the start ends up as (200, 50); a move in update 8 leaves it alone.
    if (pressed && !_down[index]) {
        _beganUpdate[index] = update;
        _start[index] = (*_touches[index])["position"].ReadValue().AsVector2();
    } else if (!pressed && _down[index]) {
        _endedUpdate[index] = update;
    }
    _down[index] = pressed;
    if (!pressed) return;
    // A held primary keeps its role when more fingers land. After it lifts it stays the primary,
    // reading as released, until a press is written for another touch that is down.
    const InputControl* current = PrimaryPart("press");
    if (index != _primary && (!current || !current->IsPressed())) _primary = index;
}

// A touch that begins and ends within one update reports Ended, never Began, because it is no
// longer down. Ended lasts for that update, and then the phase is None. An index out of range also
// gives None, whereas Touch throws.
TouchPhase Touchscreen::Phase(int index) const {
    if (index < 0 || index >= TouchCount) return TouchPhase::None;
    const long long update = System() ? System()->UpdateCount() : 0;
    if (_down[index]) {
        if (_beganUpdate[index] == update) return TouchPhase::Began;
        const Engine::Vector2 delta = (*_touches[index])["delta"].ReadValue().AsVector2();
        return delta.SqrMagnitude() > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    return _endedUpdate[index] == update ? TouchPhase::Ended : TouchPhase::None;
}

// The start remains readable after the touch lifts, until a position is written while it is up.
Engine::Vector2 Touchscreen::StartPosition(int index) const {
    return index >= 0 && index < TouchCount ? _start[index] : Engine::Vector2{};
}

namespace {

// Keys that need nothing but a name; enter, numpadEnter and escape are added separately because
// they also carry Submit or Cancel.
constexpr const char* OtherKeys[] = {
    "space",        "tab",          "backquote",   "quote",        "semicolon",   "comma",          "period",
    "slash",        "backslash",    "leftBracket", "rightBracket", "minus",       "equals",         "backspace",
    "delete",       "insert",       "home",        "end",          "pageUp",      "pageDown",       "upArrow",
    "downArrow",    "leftArrow",    "rightArrow",  "leftShift",    "rightShift",  "leftCtrl",       "rightCtrl",
    "leftAlt",      "rightAlt",     "leftMeta",    "rightMeta",    "capsLock",    "numLock",        "printScreen",
    "scrollLock",   "pause",        "contextMenu", "numpadPlus",   "numpadMinus", "numpadMultiply", "numpadDivide",
    "numpadPeriod", "numpadEquals",
};

}  // namespace

Keyboard::Keyboard() : InputDevice({"Keyboard"}) {
    for (char letter = 'a'; letter <= 'z'; ++letter)
        AddControl(nullptr, std::string(1, letter), "Key", InputValueType::Float);
    for (char digit = '0'; digit <= '9'; ++digit)
        AddControl(nullptr, std::string(1, digit), "Key", InputValueType::Float);
    for (int f = 1; f <= 12; ++f) AddControl(nullptr, "f" + std::to_string(f), "Key", InputValueType::Float);
    for (int n = 0; n <= 9; ++n) AddControl(nullptr, "numpad" + std::to_string(n), "Key", InputValueType::Float);
    for (const char* name : OtherKeys) AddControl(nullptr, name, "Key", InputValueType::Float);
    AddControl(nullptr, "enter", "Key", InputValueType::Float, {"Submit"});
    AddControl(nullptr, "numpadEnter", "Key", InputValueType::Float, {"Submit"});
    AddControl(nullptr, "escape", "Key", InputValueType::Float, {"Cancel"});
    // The combined modifiers come last because they are built from the left and right keys added
    // above.
    AddAnyOf("shift", {&Key("leftShift"), &Key("rightShift")});
    AddAnyOf("ctrl", {&Key("leftCtrl"), &Key("rightCtrl")});
    AddAnyOf("alt", {&Key("leftAlt"), &Key("rightAlt")});
}

Gamepad::Gamepad() : InputDevice({"Gamepad"}) {
    AddStick("leftStick", {"Primary2DMotion"});
    AddStick("rightStick", {"Secondary2DMotion"});
    AddDpad("dpad");
    AddButton("buttonSouth", {"PrimaryAction", "Submit"});
    AddButton("buttonEast", {"Back", "Cancel"});
    AddButton("buttonWest", {"SecondaryAction"});
    AddButton("buttonNorth");
    AddButton("leftShoulder");
    AddButton("rightShoulder");
    AddButton("leftTrigger");
    AddButton("rightTrigger");
    AddButton("leftStickPress");
    AddButton("rightStickPress");
    AddButton("start", {"Menu"});
    AddButton("select");
}

Joystick::Joystick() : InputDevice({"Joystick"}) {
    AddStick("stick", {"Primary2DMotion"});
    AddButton("trigger", {"PrimaryTrigger", "PrimaryAction", "Submit"});
    AddDpad("hat", {"Hatswitch"});
    AddAxis("twist", {"Twist"});
}

}  // namespace Platform::Input
