#pragma once

#include <string_view>

#include "Platform/Character/Ability.h"

namespace Platform::Character {

// Active while the character is in the air and not rising: its locomotion starts it when
// the ground goes from under the feet (or at its start step, in the air) and stops it on
// landing. It may start only in the air and stop only on the ground, so a copy told to
// fall while it stands stays standing.
class Fall final : public Ability {
public:
    std::string_view GetTypeName() const override { return "Fall"; }
    bool CanStartAbility() const override;
    bool CanStopAbility() const override;
};

}  // namespace Platform::Character
