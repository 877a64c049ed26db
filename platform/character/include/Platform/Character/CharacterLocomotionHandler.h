#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Character/Fwd.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"

namespace Platform::Character {

// Turns the character's player input into its locomotion's input each frame: the movement
// axes, and abilities started and stopped by their buttons. Without a player input with a
// source, or without a look source, the character gets no movement input (0 across and
// forward) and no ability is started by input. A game's handler derives from it to add
// its own rule to starts (TryStartAbility).
class CharacterLocomotionHandler : public Engine::Component {
public:
    std::string HorizontalInputName = "Horizontal";
    std::string ForwardInputName = "Vertical";

    // Both found on the object when not set.
    void SetPlayerInput(PlayerInput* input) { _input = input; }
    PlayerInput* GetPlayerInput() const { return _input.Get(); }

    bool HasPlayerInput() const;
    // Starts the ability through the locomotion; a subclass may refuse first.
    virtual bool TryStartAbility(Ability& ability);

protected:
    void Awake() override;
    void Update() override;

    // The frame's movement axes; 0 and 0 without a live player input or a look source.
    virtual void GetPositionInput(float& horizontal, float& forward);
    // Starts and stops the list's abilities by their buttons; nothing without a live
    // player input or a look source.
    virtual void CheckAbilityInput(const std::vector<std::unique_ptr<Ability>>& abilities);
    CharacterLocomotion* GetLocomotion() const { return _locomotion.Get(); }

private:
    void FindParts();

    Engine::ObjectHandle<PlayerInput> _input;
    Engine::ObjectHandle<CharacterLocomotion> _locomotion;
};

}  // namespace Platform::Character
