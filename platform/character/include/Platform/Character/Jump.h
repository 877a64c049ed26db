#pragma once

#include <string_view>

#include "Platform/Character/Ability.h"

namespace Platform::Character {

// Lifts the character off the ground with an upward speed when its button goes down while
// it stands; active until it lands again (the fall ability takes over once it stops
// rising).
class Jump final : public Ability {
public:
    Jump();
    std::string_view GetTypeName() const override { return "Jump"; }
    bool CanStartAbility() const override;

    // Metres per second upwards at the take-off: 4.5 clears about a metre under the
    // default gravity.
    float UpwardSpeed = 4.5f;

protected:
    void AbilityStarted() override;
    void Update() override;

private:
    // The take-off frame has not moved the character yet: it is still on the ground.
    bool _leftGround = false;
};

}  // namespace Platform::Character
