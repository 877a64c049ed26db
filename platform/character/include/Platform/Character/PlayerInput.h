#pragma once

#include <string_view>

#include "Platform/Character/IInputSource.h"
#include "Platform/Engine/Component.h"

namespace Platform::Character {

// The kinds of button query a part can be configured with.
enum class ButtonAction { GetButton = 0, GetButtonDown = 1, GetButtonUp = 2 };

// The character's player input: what its handler and abilities ask about buttons and axes.
// It answers from the source plugged in (the game's input layer); without one, or while
// disabled, every axis reads 0 and no button is pressed, so a character nobody steers
// stands still. A stand-in that answers from another object's input derives from it
// (PlayerInputProxy).
class PlayerInput : public Engine::Component {
public:
    // The source must outlive this component or be unplugged (null) first.
    void SetSource(IInputSource* source) { _source = source; }
    IInputSource* GetSource() const { return _source; }
    bool HasSource() const { return _source != nullptr; }

    float GetAxis(std::string_view name) const { return Live() ? _source->GetAxis(name) : 0.0f; }
    float GetAxisRaw(std::string_view name) const { return Live() ? _source->GetAxisRaw(name) : 0.0f; }
    bool GetButton(std::string_view name) const { return Live() && _source->GetButton(name); }
    bool GetButtonDown(std::string_view name) const { return Live() && _source->GetButtonDown(name); }
    bool GetButtonUp(std::string_view name) const { return Live() && _source->GetButtonUp(name); }
    bool GetButton(std::string_view name, ButtonAction action) const {
        switch (action) {
            case ButtonAction::GetButton:
                return GetButton(name);
            case ButtonAction::GetButtonDown:
                return GetButtonDown(name);
            case ButtonAction::GetButtonUp:
                return GetButtonUp(name);
        }
        return false;
    }
    bool GetDoublePress(std::string_view name) const { return Live() && _source->GetDoublePress(name); }
    Engine::Vector2 GetLookVector() const { return Live() ? _source->GetLookVector() : Engine::Vector2{}; }

private:
    bool Live() const { return _source && IsEnabled(); }

    IInputSource* _source = nullptr;
};

}  // namespace Platform::Character
