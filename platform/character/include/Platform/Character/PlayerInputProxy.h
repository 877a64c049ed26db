#pragma once

#include <string_view>

#include "Platform/Character/IInputSource.h"
#include "Platform/Character/PlayerInput.h"
#include "Platform/Engine/ObjectHandle.h"

namespace Platform::Character {

// The player input of a character whose real input lives on another object (the one the
// game's input layer feeds): it answers every query from that input while it is set and
// alive, and like an input without a source until then, so the character's handler and
// abilities ask it as they would ask their own.
class PlayerInputProxy final : public PlayerInput {
public:
    PlayerInputProxy() : _forwarder(*this) {}

    // None unplugs it; a destroyed input reads as none.
    void SetInput(PlayerInput* input);
    PlayerInput* GetInput() const { return _input.Get(); }
    bool HasInput() const { return _input.Get() != nullptr; }

private:
    class Forwarder final : public IInputSource {
    public:
        explicit Forwarder(PlayerInputProxy& proxy) : _proxy(proxy) {}
        float GetAxis(std::string_view name) const override;
        float GetAxisRaw(std::string_view name) const override;
        bool GetButton(std::string_view name) const override;
        bool GetButtonDown(std::string_view name) const override;
        bool GetButtonUp(std::string_view name) const override;
        bool GetDoublePress(std::string_view name) const override;
        Engine::Vector2 GetLookVector() const override;

    private:
        PlayerInputProxy& _proxy;
    };

    Engine::ObjectHandle<PlayerInput> _input;
    Forwarder _forwarder;
};

}  // namespace Platform::Character
