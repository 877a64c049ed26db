#pragma once

#include "Platform/Character/IInputSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Input/ActionInputSource.h"

namespace Platform::Input {

// Lets a character that has no input of its own be steered by an input source elsewhere
// (the scene's player-input object): it answers every question with its target's answer,
// and 0, false or (0, 0) without a target or once the target is gone.
//
// Initialize links the two objects: the character's player input (a character part on
// the proxy's object) reads this proxy, and the target knows the character it steers.
// At start the proxy initializes itself when a target is set; destroyed with a target,
// it undoes the link.
class InputProxy : public Engine::Component, public Character::IInputSource {
public:
    void SetTarget(ActionInputSource* target) { _target = target; }
    ActionInputSource* GetTarget() const { return _target.Get(); }
    bool IsLinked() const { return _linked; }

    float GetAxis(std::string_view name) const override;
    float GetAxisRaw(std::string_view name) const override;
    bool GetButton(std::string_view name) const override;
    bool GetButtonDown(std::string_view name) const override;
    bool GetButtonUp(std::string_view name) const override;
    bool GetDoublePress(std::string_view name) const override;
    Engine::Vector2 GetLookVector() const override;

protected:
    void Start() override { Initialize(); }
    void OnDestroy() override;
    // Links this object and the target's; nothing without a target.
    virtual void Initialize();

private:
    Engine::ObjectHandle<ActionInputSource> _target;
    bool _linked = false;
};

}  // namespace Platform::Input
