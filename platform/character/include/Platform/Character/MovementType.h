#pragma once

#include <string_view>

#include "Platform/Character/Fwd.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Character {

// How a character's input becomes movement: one of the character's registered types is in
// use at a time (a stick-driven walk, a point-and-go walk).
class MovementType {
public:
    virtual ~MovementType() = default;
    MovementType(const MovementType&) = delete;
    MovementType& operator=(const MovementType&) = delete;

    virtual std::string_view GetTypeName() const = 0;
    // Called once, when the locomotion takes the type; a subclass calls the base.
    virtual void Initialize(CharacterLocomotion& locomotion) { _locomotion = &locomotion; }
    // The direction across the ground (length 0..1) for the input (x to the right, y
    // forward) seen from the look direction.
    virtual Engine::Vector3 GetMovement(Engine::Vector2 input, Engine::Vector3 lookDirection) = 0;
    virtual bool FirstPersonPerspective() const { return false; }
    // Degrees the character turns this frame by the input itself, besides turning towards
    // where it goes; the types here turn by their direction only.
    virtual float GetDeltaYawRotation(Engine::Vector2 input) const {
        (void)input;
        return 0.0f;
    }

    CharacterLocomotion* GetLocomotion() const { return _locomotion; }

protected:
    MovementType() = default;

private:
    CharacterLocomotion* _locomotion = nullptr;
};

// The third-person walk: the input moves the character relative to where its player looks,
// flattened onto the ground, and the character turns towards where it goes.
class ThirdPersonMovementType : public MovementType {
public:
    static constexpr std::string_view TypeName = "ThirdPersonMovementType";
    std::string_view GetTypeName() const override { return TypeName; }
    Engine::Vector3 GetMovement(Engine::Vector2 input, Engine::Vector3 lookDirection) override;
};

}  // namespace Platform::Character
