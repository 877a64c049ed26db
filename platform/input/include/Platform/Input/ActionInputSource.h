#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Platform/Character/IInputSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Input/Fwd.h"

namespace Platform::Input {

// A character's input source over the actions of a player-input component, found by the
// input names the character asks for ("Horizontal", "Jump"): an axis is the action's value
// (the x of a 2-D one), raw or not; a button is the action held, pressed or released in the
// input system's current update; the look vector is the value of the look action. A name
// without an action reads 0 or false. Without a player input given, it reads the one on
// its own object.
//
// A double press is a press of a name that comes at most doublePressTime (unscaled
// seconds) after that name's previous press. Presses are noted where they are asked about
// (button down or double press), so a part that wants double presses asks every frame.
class ActionInputSource : public Engine::Component, public Character::IInputSource {
public:
    std::string lookActionName = "Look";
    float doublePressTime = 0.3f;

    void SetPlayerInput(PlayerInput* playerInput);
    PlayerInput* GetPlayerInput() const;

    float GetAxis(std::string_view name) const override;
    float GetAxisRaw(std::string_view name) const override;
    bool GetButton(std::string_view name) const override;
    bool GetButtonDown(std::string_view name) const override;
    bool GetButtonUp(std::string_view name) const override;
    bool GetDoublePress(std::string_view name) const override;
    Engine::Vector2 GetLookVector() const override;
    // The screen position of the pointer device that had the latest event; (0, 0) without one.
    virtual Engine::Vector2 GetPointerPosition() const;
    // Whether the pointer is over the user interface; this source knows no UI and says no.
    virtual bool IsPointerOverUI() const { return false; }

    // The object an input proxy linked to this source (the character it steers); null
    // when none is linked or it is gone. Set by the proxy.
    Engine::GameObject* LinkedObject() const { return _linked.Get(); }
    void SetLinkedObject(Engine::GameObject* object) { _linked = object; }

protected:
    InputAction* FindAction(std::string_view name) const;
    // The action's value as one number.
    float ActionValue(std::string_view name) const;

private:
    struct PressRecord {
        long long update = -1;
        double time = 0.0;
        double previousTime = 0.0;
        bool hasPrevious = false;
    };
    // Notes this update's press of the name once; the answer is the record after it.
    const PressRecord& NotePress(std::string_view name) const;

    Engine::ObjectHandle<PlayerInput> _playerInput;
    Engine::ObjectHandle<Engine::GameObject> _linked;
    mutable std::map<std::string, PressRecord, std::less<>> _presses;
};

}  // namespace Platform::Input
