#pragma once

#include <string_view>

#include "Platform/Character/Ability.h"

namespace Platform::Character {

// Scales the character's speed while active (a sprint), the multiplier kept within
// MinValue..MaxValue.
class SpeedChange final : public Ability {
public:
    static constexpr std::string_view TypeName = "SpeedChange";
    std::string_view GetTypeName() const override { return TypeName; }

    float SpeedChangeMultiplier = 2.0f;
    float MinValue = -2.0f;
    float MaxValue = 2.0f;

protected:
    void UpdateMovement(LocomotionFrame& frame) override;
};

}  // namespace Platform::Character
