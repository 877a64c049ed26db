/*
 * Translates SDL events into two streams: control changes queued on the input system, and pointer,
 * text and editing calls on the UI's input module. Handle is the entry for each event, and
 * UpdateTextInput, run alongside it, switches SDL's text input to match the focused field. Press
 * keeps the set of held controls that ReleaseAll empties when the window loses focus. Either
 * receiver may be absent, and the other is still served.
 */
#include "Platform/Render/SdlInput.h"

#include <SDL2/SDL.h>

#include <array>
#include <string_view>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Input/Devices.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/Debug.h"
#include "Platform/Render/Window.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"
#include "Platform/Ui/UIInputModule.h"
#include "Platform/Ui/UIRuntime.h"

namespace Platform::Render {

namespace {

struct ScancodeName {
    SDL_Scancode code;
    const char* name;
};

// Keys outside the runs that KeyName works out by arithmetic. Each name is looked up on the
// keyboard device, so its spelling, capitals included, has to match a control there.
constexpr ScancodeName OtherKeys[] = {
    {SDL_SCANCODE_SPACE, "space"},
    {SDL_SCANCODE_TAB, "tab"},
    {SDL_SCANCODE_GRAVE, "backquote"},
    {SDL_SCANCODE_APOSTROPHE, "quote"},
    {SDL_SCANCODE_SEMICOLON, "semicolon"},
    {SDL_SCANCODE_COMMA, "comma"},
    {SDL_SCANCODE_PERIOD, "period"},
    {SDL_SCANCODE_SLASH, "slash"},
    {SDL_SCANCODE_BACKSLASH, "backslash"},
    {SDL_SCANCODE_LEFTBRACKET, "leftBracket"},
    {SDL_SCANCODE_RIGHTBRACKET, "rightBracket"},
    {SDL_SCANCODE_MINUS, "minus"},
    {SDL_SCANCODE_EQUALS, "equals"},
    {SDL_SCANCODE_BACKSPACE, "backspace"},
    {SDL_SCANCODE_DELETE, "delete"},
    {SDL_SCANCODE_INSERT, "insert"},
    {SDL_SCANCODE_HOME, "home"},
    {SDL_SCANCODE_END, "end"},
    {SDL_SCANCODE_PAGEUP, "pageUp"},
    {SDL_SCANCODE_PAGEDOWN, "pageDown"},
    {SDL_SCANCODE_UP, "upArrow"},
    {SDL_SCANCODE_DOWN, "downArrow"},
    {SDL_SCANCODE_LEFT, "leftArrow"},
    {SDL_SCANCODE_RIGHT, "rightArrow"},
    {SDL_SCANCODE_LSHIFT, "leftShift"},
    {SDL_SCANCODE_RSHIFT, "rightShift"},
    {SDL_SCANCODE_LCTRL, "leftCtrl"},
    {SDL_SCANCODE_RCTRL, "rightCtrl"},
    {SDL_SCANCODE_LALT, "leftAlt"},
    {SDL_SCANCODE_RALT, "rightAlt"},
    {SDL_SCANCODE_LGUI, "leftMeta"},
    {SDL_SCANCODE_RGUI, "rightMeta"},
    {SDL_SCANCODE_CAPSLOCK, "capsLock"},
    {SDL_SCANCODE_NUMLOCKCLEAR, "numLock"},
    {SDL_SCANCODE_PRINTSCREEN, "printScreen"},
    {SDL_SCANCODE_SCROLLLOCK, "scrollLock"},
    {SDL_SCANCODE_PAUSE, "pause"},
    {SDL_SCANCODE_APPLICATION, "contextMenu"},
    {SDL_SCANCODE_KP_PLUS, "numpadPlus"},
    {SDL_SCANCODE_KP_MINUS, "numpadMinus"},
    {SDL_SCANCODE_KP_MULTIPLY, "numpadMultiply"},
    {SDL_SCANCODE_KP_DIVIDE, "numpadDivide"},
    {SDL_SCANCODE_KP_PERIOD, "numpadPeriod"},
    {SDL_SCANCODE_KP_EQUALS, "numpadEquals"},
    {SDL_SCANCODE_RETURN, "enter"},
    {SDL_SCANCODE_KP_ENTER, "numpadEnter"},
    {SDL_SCANCODE_ESCAPE, "escape"},
};

// The keyboard control named for a scancode; empty for a key the keyboard lacks.
std::string KeyName(SDL_Scancode code) {
    // Scancodes stand for positions on the keyboard, not for the letters printed on it. The
    // letters run without gaps, so SDL_SCANCODE_A + 1 gives "b".
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return std::string(1, static_cast<char>('a' + (code - SDL_SCANCODE_A)));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return std::string(1, static_cast<char>('1' + (code - SDL_SCANCODE_1)));
    // SDL places 0 after 9, so the run from 1 cannot cover it; the same goes for the numpad below.
    if (code == SDL_SCANCODE_0) return "0";
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return "f" + std::to_string(code - SDL_SCANCODE_F1 + 1);
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
        return "numpad" + std::to_string(code - SDL_SCANCODE_KP_1 + 1);
    if (code == SDL_SCANCODE_KP_0) return "numpad0";
    for (const auto& key : OtherKeys) {
        if (key.code == code) return key.name;
    }
    return {};
}

// Null for buttons without a counterpart here, which Handle then ignores. The four face buttons
// are named by position.
const char* ControllerButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "buttonSouth";
        case SDL_CONTROLLER_BUTTON_B:
            return "buttonEast";
        case SDL_CONTROLLER_BUTTON_X:
            return "buttonWest";
        case SDL_CONTROLLER_BUTTON_Y:
            return "buttonNorth";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "leftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "rightShoulder";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "leftStickPress";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "rightStickPress";
        case SDL_CONTROLLER_BUTTON_START:
            return "start";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "select";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "dpad/up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "dpad/down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "dpad/left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "dpad/right";
        default:
            return nullptr;
    }
}

// The range of a Sint16 is lopsided, so each side has its own divisor: -32768 gives exactly -1,
// 32767 exactly 1, and 0 stays 0.
float Axis(Sint16 value) {
    return value < 0 ? static_cast<float>(value) / 32768.0f : static_cast<float>(value) / 32767.0f;
}

// While a field takes text, a key pressed is typed into it (letters, digits, space,
// shift and control for capitals and pasting, Enter and Escape to end the edit): of those
// presses the game's key bindings get only Tab, which moves between fields, and the
// function keys. A release always goes through, so no key stays held.
bool ReachesBindingsWhileTyping(SDL_Scancode code) {
    return code == SDL_SCANCODE_TAB || (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12);
}

}  // namespace

// Without an input system the device pointers are left unset and events reach the UI alone.
SdlInput::SdlInput(Input::InputSystem* input, Window& window) : _input(input), _window(window) {
    if (_input) {
        _keyboard = &_input->AddDevice<Input::Keyboard>();
        _mouse = &_input->AddDevice<Input::Mouse>();
        _touchscreen = &_input->AddDevice<Input::Touchscreen>();
    }
    // SDL may switch text input on by itself with the video part; turning it off makes SDL agree
    // with _textInput until a field asks for it.
    SDL_StopTextInput();
}

SdlInput::~SdlInput() {
    for (auto& [id, controller] : _controllers) SDL_GameControllerClose(controller.handle);
    if (_textInput) SDL_StopTextInput();
}

// Looked up afresh on each use, because the runtime or its event system can change between events.
// Null when any link of the chain is missing.
Ui::UIInputModule* SdlInput::Module() const {
    Ui::UIRuntime* runtime = Ui::UIRuntime::TryCurrent();
    Ui::EventSystem* events = runtime ? runtime->CurrentEventSystem() : nullptr;
    return events ? events->GetComponent<Ui::UIInputModule>() : nullptr;
}

// A release is queued only for a control whose press went through here. A letter typed into a
// field is never recorded as pressed, so letting it go queues nothing.
void SdlInput::Press(Input::InputControl& control, bool pressed) {
    if (!_input) return;
    if (pressed) {
        _held.insert(&control);
        _input->QueuePress(control);
    } else if (_held.erase(&control) > 0) {
        _input->QueueRelease(control);
    }
}

// For the moment when key-up events may stop arriving. Whatever is still held gets its release
// now, and a real one that turns up later finds _held empty and is dropped.
void SdlInput::ReleaseAll() {
    if (_input) {
        for (Input::InputControl* control : _held) _input->QueueRelease(*control);
    }
    _held.clear();
    if (auto* module = Module()) {
        module->PointerReleased(MousePointerId, Ui::UIInputModule::InputButton::Left);
    }
}

void SdlInput::Focus(bool focused) {
    // The releases are queued before listeners hear of the lost focus.
    if (!focused) ReleaseAll();
    Engine::Application::RaiseFocusChanged(focused);
}

// Serves the game's bindings first and the UI's editing keys second; the two have different rules
// for repeats and for typing.
void SdlInput::Key(const SDL_Event& event, bool pressed) {
    const SDL_Scancode code = event.key.keysym.scancode;
    // Automatic repeats are left out, so a held key counts as one press. Releases pass even during
    // typing, for a key that went down before the field took focus.
    if (_keyboard && !event.key.repeat && (!pressed || !_textInput || ReachesBindingsWhileTyping(code))) {
        const std::string name = KeyName(code);
        if (!name.empty()) {
            if (Input::InputControl* control = _keyboard->TryGetChildControl(name)) Press(*control, pressed);
        }
    }
    // The UI acts on presses only, so a key-up ends here.
    if (!pressed) return;
    Ui::UIInputModule* module = Module();
    if (!module) return;
    // Editing keys repeat while held, as a text field expects.
    switch (code) {
        case SDL_SCANCODE_BACKSPACE:
            module->EditKeyPressed(Ui::EditKey::Backspace);
            break;
        case SDL_SCANCODE_DELETE:
            module->EditKeyPressed(Ui::EditKey::Delete);
            break;
        case SDL_SCANCODE_LEFT:
            module->EditKeyPressed(Ui::EditKey::Left);
            break;
        case SDL_SCANCODE_RIGHT:
            module->EditKeyPressed(Ui::EditKey::Right);
            break;
        case SDL_SCANCODE_HOME:
            module->EditKeyPressed(Ui::EditKey::Home);
            break;
        case SDL_SCANCODE_END:
            module->EditKeyPressed(Ui::EditKey::End);
            break;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            // While a field is edited, Enter belongs to it, repeats included. Otherwise it
            // submits, once for each press, so holding it does not trigger a button again and
            // again. Escape below follows the same pattern.
            if (_textInput) module->EditKeyPressed(Ui::EditKey::Enter);
            else if (!event.key.repeat) module->Submit();
            break;
        case SDL_SCANCODE_ESCAPE:
            if (_textInput) module->EditKeyPressed(Ui::EditKey::Escape);
            else if (!event.key.repeat) module->Cancel();
            break;
        case SDL_SCANCODE_V:
            // A paste takes the same TextInput path as typed characters. SDL's copy of the text is
            // freed once the module has been given it.
            if ((event.key.keysym.mod & KMOD_CTRL) && _textInput && SDL_HasClipboardText()) {
                char* text = SDL_GetClipboardText();
                if (text) {
                    module->TextInput(text);
                    SDL_free(text);
                }
            }
            break;
        default:
            break;
    }
}

// Returns true when the program should close, on a quit event or a closed window, and false for
// everything else, handled or not.
bool SdlInput::Handle(const SDL_Event& event) {
    const float pixelsX = _window.PixelsPerPointX();
    const float pixelsY = _window.PixelsPerPointY();
    // With 2 pixels per point and a drawable 1200 pixels high, the window point (100, 50) becomes
    // (200, 1100).
    const auto drawableHeight = static_cast<float>(_window.DrawableHeight());
    // Window points, y down, to drawable pixels, y up.
    const auto toScreen = [&](float x, float y) { return Engine::Vector2{x * pixelsX, drawableHeight - y * pixelsY}; };
    Ui::UIInputModule* module = Module();
    switch (event.type) {
        case SDL_QUIT:
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Focus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Focus(false);
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    // A pointer outside the window hovers over nothing, so the module forgets it
                    // until it moves again.
                    if (module) module->PointerRemoved(MousePointerId);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    return true;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            Key(event, true);
            break;
        case SDL_KEYUP:
            Key(event, false);
            break;
        case SDL_TEXTINPUT:
            // Text that arrives while no field is being edited is dropped.
            if (module && _textInput) module->TextInput(event.text.text);
            break;
        case SDL_MOUSEMOTION: {
            // SDL also reports touches as mouse events under this ID. The finger cases below
            // handle them, so taking them here would count each touch twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            const Engine::Vector2 at = toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            if (_input && _mouse) {
                _input->QueueValue((*_mouse)["position"], at);
                // A difference needs the scale and the turned sign, but not the drawable's height.
                _input->QueueValue((*_mouse)["delta"],
                                   Engine::Vector2{static_cast<float>(event.motion.xrel) * pixelsX,
                                                   -static_cast<float>(event.motion.yrel) * pixelsY});
            }
            if (module) module->PointerMoved(MousePointerId, at);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
            const Engine::Vector2 at = toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            using Button = Ui::UIInputModule::InputButton;
            // Left stays the value for the side buttons too, but the check on the button number
            // further down keeps those away from the UI.
            Button button = Button::Left;
            const char* control = "leftButton";
            if (event.button.button == SDL_BUTTON_RIGHT) {
                button = Button::Right;
                control = "rightButton";
            } else if (event.button.button == SDL_BUTTON_MIDDLE) {
                button = Button::Middle;
                control = "middleButton";
            } else if (event.button.button != SDL_BUTTON_LEFT) {
                control = event.button.button == SDL_BUTTON_X1 ? "backButton" : "forwardButton";
            }
            if (_mouse) {
                // The position is queued ahead of the press, so that the press is read at the
                // place of the click.
                _input->QueueValue((*_mouse)["position"], at);
                Press((*_mouse)[control], pressed);
            }
            // SDL numbers left, middle and right 1 to 3, so the side buttons, from 4 up, reach the
            // input system but not the UI.
            if (module && event.button.button <= SDL_BUTTON_RIGHT) {
                // The pointer is moved first, because a click may come without a motion event to
                // its position.
                module->PointerMoved(MousePointerId, at);
                if (pressed) module->PointerPressed(MousePointerId, button);
                else module->PointerReleased(MousePointerId, button);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // With reversed scrolling the system has already turned the values round; this turns
            // them back, so that a direction means the same on either setting.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            const Engine::Vector2 delta{event.wheel.preciseX * flip, event.wheel.preciseY * flip};
            if (_input && _mouse) _input->QueueValue((*_mouse)["scroll"], delta);
            if (module) module->PointerScrolled(MousePointerId, delta);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are 0..1 of the window.
            const Engine::Vector2 at{event.tfinger.x * static_cast<float>(_window.DrawableWidth()),
                                     (1.0f - event.tfinger.y) * drawableHeight};
            // SDL's finger IDs can be any number, while the touchscreen has a fixed row of
            // touches, so _fingers gives each finger a slot for as long as it is down.
            auto found = _fingers.find(event.tfinger.fingerId);
            if (found == _fingers.end()) {
                // A finger without a slot can only get one by landing. Movements and lifts of one
                // that found every slot taken are ignored.
                if (event.type != SDL_FINGERDOWN) break;
                // Looks for the lowest free slot: with 0 and 2 taken, a new finger gets 1, and the
                // others keep theirs.
                int index = 0;
                while (index < Input::Touchscreen::TouchCount) {
                    bool used = false;
                    for (const auto& [finger, taken] : _fingers) used = used || taken == index;
                    if (!used) break;
                    ++index;
                }
                if (index >= Input::Touchscreen::TouchCount) break;
                found = _fingers.emplace(event.tfinger.fingerId, index).first;
            }
            const int index = found->second;
            // Touches get pointer IDs counted from FirstTouchPointerId, one for each slot, so the
            // UI can follow several fingers at once.
            const int pointer = FirstTouchPointerId + index;
            if (_input && _touchscreen) {
                Input::InputControl& touch = _touchscreen->Touch(index);
                // The ID is the slot plus one, so a touch that is down never reports zero.
                _input->QueueValue(touch["touchId"], static_cast<float>(index + 1));
                _input->QueueValue(touch["position"], at);
                // Movement changes the position alone; the press control changes on landing and
                // lifting.
                if (event.type != SDL_FINGERMOTION) Press(touch["press"], event.type == SDL_FINGERDOWN);
            }
            if (module) {
                module->PointerMoved(pointer, at);
                if (event.type == SDL_FINGERDOWN) module->PointerPressed(pointer);
                // A lifted finger leaves nothing behind to hover, unlike the mouse, so its pointer
                // is removed right after the release.
                if (event.type == SDL_FINGERUP) {
                    module->PointerReleased(pointer);
                    module->PointerRemoved(pointer);
                }
            }
            // Done last, since this frees the slot for the next finger.
            if (event.type == SDL_FINGERUP) _fingers.erase(found);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // In this event, which is a device index; in the other controller events it is the
            // instance ID. The ID is therefore read from the opened handle and used as the key.
            SDL_GameController* handle = SDL_GameControllerOpen(event.cdevice.which);
            if (!handle) {
                Log::Debug::LogWarning(std::string("A game controller could not be opened: ") + SDL_GetError());
                break;
            }
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
            // A controller can be announced twice. SDL counts the opens, so closing here gives
            // back the extra one and leaves the stored handle open.
            if (_controllers.count(id)) {
                SDL_GameControllerClose(handle);
                break;
            }
            // Without an input system the handle is still kept open, and the null device makes the
            // button and axis cases skip it.
            _controllers[id] = {handle, _input ? &_input->AddDevice<Input::Gamepad>() : nullptr};
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto found = _controllers.find(event.cdevice.which);
            if (found == _controllers.end()) break;
            if (found->second.device) {
                // Drops the device's controls from _held before the device is removed, or
                // ReleaseAll would later queue releases for controls of a removed device. erase
                // returns the next position, so the loop steps forward only when it keeps an
                // entry.
                for (auto held = _held.begin(); held != _held.end();) {
                    if (&(*held)->Device() == found->second.device) held = _held.erase(held);
                    else ++held;
                }
                _input->RemoveDevice(*found->second.device);
            }
            SDL_GameControllerClose(found->second.handle);
            _controllers.erase(found);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto found = _controllers.find(event.cbutton.which);
            const char* name = ControllerButtonName(event.cbutton.button);
            // Passes over unknown controllers, those without a device and buttons that have no
            // name here.
            if (found == _controllers.end() || !found->second.device || !name) break;
            if (Input::InputControl* control = found->second.device->TryGetChildControl(name)) {
                Press(*control, event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto found = _controllers.find(event.caxis.which);
            if (found == _controllers.end() || !found->second.device || !_input) break;
            Input::Gamepad& pad = *found->second.device;
            SDL_GameController* handle = found->second.handle;
            // An event carries one axis, but a stick is queued as a vector, so both axes are read
            // from the controller's current state.
            const auto stick = [&](SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
                // Up is positive, as the actions read a stick.
                return Engine::Vector2{Axis(SDL_GameControllerGetAxis(handle, x)),
                                       -Axis(SDL_GameControllerGetAxis(handle, y))};
            };
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                case SDL_CONTROLLER_AXIS_LEFTY:
                    _input->QueueValue(pad["leftStick"], stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY));
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    _input->QueueValue(pad["rightStick"],
                                       stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY));
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    // SDL reports a trigger from 0 to 32767, so the value runs from 0 to 1 and the
                    // event's own number is enough.
                    _input->QueueValue(pad["leftTrigger"], Axis(event.caxis.value));
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    _input->QueueValue(pad["rightTrigger"], Axis(event.caxis.value));
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
    return false;
}

// Brings SDL's text input in line with the selected object. It compares against _textInput, so SDL
// is started or stopped only on a change, while the field's area is sent again on each call in
// case it has moved.
void SdlInput::UpdateTextInput() {
    Ui::UIRuntime* runtime = Ui::UIRuntime::TryCurrent();
    Ui::EventSystem* events = runtime ? runtime->CurrentEventSystem() : nullptr;
    Engine::GameObject* selected = events ? events->GetCurrentSelectedGameObject() : nullptr;
    const Ui::InputField* field = selected ? selected->GetComponent<Ui::InputField>() : nullptr;
    // A read-only field can have focus without taking text, so the key bindings stay active there.
    const bool wanted = field && field->IsActiveAndEnabled() && field->IsFocused() && !field->GetReadOnly();
    if (wanted && !_textInput) {
        SDL_StartTextInput();
        _textInput = true;
    } else if (!wanted && _textInput) {
        SDL_StopTextInput();
        _textInput = false;
    }
    if (!wanted) return;
    // The composition window sits under the field, in window points with y down.
    const Ui::RectTransform* rect = field->GetRectTransform();
    const Ui::Canvas* canvas = field->GetComponentInParent<Ui::Canvas>();
    // Text input is already on by now; without a rectangle only its placing is skipped.
    if (!rect) return;
    std::array<Engine::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    const Ui::ICanvasCamera* camera = canvas ? canvas->GetEventCamera() : nullptr;
    // Corners 0 and 2 lie diagonally opposite, so two points are enough to span the area on the
    // screen.
    const Engine::Vector2 low = Ui::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const Engine::Vector2 high = Ui::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    const float pixelsX = _window.PixelsPerPointX();
    const float pixelsY = _window.PixelsPerPointY();
    const auto drawableHeight = static_cast<float>(_window.DrawableHeight());
    SDL_Rect area;
    // The smaller and larger values are picked out, so a flipped field still gives a proper
    // rectangle. With 2 pixels per point, a drawable height of 1200 and corners (200, 300) and
    // (600, 360), the area is x 100, y 420, width 200, height 30.
    area.x = static_cast<int>(std::min(low.x, high.x) / pixelsX);
    area.y = static_cast<int>((drawableHeight - std::max(low.y, high.y)) / pixelsY);
    area.w = static_cast<int>(std::abs(high.x - low.x) / pixelsX);
    area.h = static_cast<int>(std::abs(high.y - low.y) / pixelsY);
    SDL_SetTextInputRect(&area);
}

}  // namespace Platform::Render
