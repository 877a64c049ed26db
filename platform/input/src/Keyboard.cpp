/*
 * Builds the keyboard's controls in its constructor: one Float control per key, then combined
 * controls for the left and right modifiers. Loops generate the regular names and a table supplies
 * the rest.
 */
#include "Platform/Input/Keyboard.h"

#include <string>

namespace Platform::Input {

namespace {

// Holds the names that follow no pattern and carry no usage. "enter", "numpadEnter" and "escape"
// are added separately because they need one.
constexpr const char* OtherKeys[] = {
    "space",      "tab",         "backquote",   "quote",          "semicolon",   "comma",        "period",
    "slash",      "backslash",   "leftBracket", "rightBracket",   "minus",       "equals",       "backspace",
    "delete",     "insert",      "home",        "end",            "pageUp",      "pageDown",     "upArrow",
    "downArrow",  "leftArrow",   "rightArrow",  "leftShift",      "rightShift",  "leftCtrl",     "rightCtrl",
    "leftAlt",    "rightAlt",    "leftMeta",    "rightMeta",      "capsLock",    "numLock",      "printScreen",
    "scrollLock", "pause",       "contextMenu", "numpadPlus",     "numpadMinus", "numpadMultiply", "numpadDivide",
    "numpadPeriod", "numpadEquals",
};

}  // namespace

Keyboard::Keyboard() : InputDevice({"Keyboard"}) {
    // std::string(1, letter) makes a one-character name such as "a"; the loop relies on the
    // letters having consecutive character codes.
    for (char letter = 'a'; letter <= 'z'; ++letter) AddControl(nullptr, std::string(1, letter), "Key", InputValueType::Float);
    for (char digit = '0'; digit <= '9'; ++digit) AddControl(nullptr, std::string(1, digit), "Key", InputValueType::Float);
    // Function keys count from 1 ("f1" to "f12"), the numpad digits below from 0 ("numpad0" to
    // "numpad9").
    for (int f = 1; f <= 12; ++f) AddControl(nullptr, "f" + std::to_string(f), "Key", InputValueType::Float);
    for (int n = 0; n <= 9; ++n) AddControl(nullptr, "numpad" + std::to_string(n), "Key", InputValueType::Float);
    for (const char* name : OtherKeys) AddControl(nullptr, name, "Key", InputValueType::Float);
    AddControl(nullptr, "enter", "Key", InputValueType::Float, {"Submit"});
    AddControl(nullptr, "numpadEnter", "Key", InputValueType::Float, {"Submit"});
    AddControl(nullptr, "escape", "Key", InputValueType::Float, {"Cancel"});
    // The combined controls refer to keys by name through Key, so they must follow the table loop
    // that adds those keys.
    AddAnyOf("shift", {&Key("leftShift"), &Key("rightShift")});
    AddAnyOf("ctrl", {&Key("leftCtrl"), &Key("rightCtrl")});
    AddAnyOf("alt", {&Key("leftAlt"), &Key("rightAlt")});
}

}  // namespace Platform::Input
