#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "Platform/Input/Fwd.h"
#include "Platform/Render/Fwd.h"
#include "Platform/Ui/Fwd.h"

union SDL_Event;
struct _SDL_GameController;

namespace Platform::Render {

// Feeds SDL's events into the input-action layer's devices and the UI's input module.
// Keys by scancode (the bindings name places on the keyboard, not letters); mouse
// positions from window points to drawable pixels with y up, as the UI measures; touches
// as their own pointers (SDL's synthetic mouse events are ignored so a tap is one press);
// typed text, editing keys with their repeats and Ctrl+V paste to the selected text
// field; controllers as gamepads. Losing the focus releases every held key and button,
// so no action stays pressed; the pointer leaving the window sends pointer exit.
class SdlInput {
public:
    // The pointer and keyboard devices are made here, before any game service that
    // looks for them. The input system may be null (the UI alone is fed then).
    SdlInput(Input::InputSystem* input, Window& window);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // True when the event asked to close the window.
    bool Handle(const SDL_Event& event);
    // Once a frame after the UI's events: text input runs exactly while a text field is
    // focused, with the input method's window placed at the field.
    void UpdateTextInput();
    bool IsTextInputActive() const { return _textInput; }

    // The UI pointer id of the mouse; touches are FirstTouchPointerId + finger index.
    static constexpr int MousePointerId = -1;
    static constexpr int FirstTouchPointerId = 100;

private:
    Ui::UIInputModule* Module() const;
    void Press(Input::InputControl& control, bool pressed);
    void ReleaseAll();
    void Key(const SDL_Event& event, bool pressed);
    void Focus(bool focused);

    Input::InputSystem* _input;
    Window& _window;
    Input::Keyboard* _keyboard = nullptr;
    Input::Mouse* _mouse = nullptr;
    Input::Touchscreen* _touchscreen = nullptr;
    struct Controller {
        _SDL_GameController* handle = nullptr;
        Input::Gamepad* device = nullptr;
    };
    std::map<int, Controller> _controllers;  // by SDL joystick instance id
    std::map<long long, int> _fingers;       // SDL finger id -> touch index
    std::set<Input::InputControl*> _held;
    bool _textInput = false;
};

}  // namespace Platform::Render
