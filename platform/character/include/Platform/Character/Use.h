#pragma once

#include <string_view>

#include "Platform/Character/Ability.h"

namespace Platform::Character {

// The item ability that uses what the character holds in a slot: started (by its button,
// "Fire" unless set), it uses the first usable action of the slot's item once (a swing of
// a sword) and ends on the next frame. It cannot start without a usable item there.
class Use final : public Ability {
public:
    static constexpr std::string_view TypeName = "Use";
    std::string_view GetTypeName() const override { return TypeName; }

    int SlotID = 0;

    Use();
    bool CanStartAbility() const override;
    // What the slot's item would use; null when nothing there is usable.
    UsableAction* GetUsableAction() const;

protected:
    void AbilityStarted() override;
    void Update() override;
};

}  // namespace Platform::Character
