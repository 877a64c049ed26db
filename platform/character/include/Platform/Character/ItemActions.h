#pragma once

#include <cstdint>

#include "Platform/Character/CharacterItemAction.h"
#include "Platform/Character/ItemModules.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Physics/Fwd.h"
#include "Platform/Physics/RaycastHit.h"

namespace Platform::Character {

// The kinds of usable item actions and the groups of each, in their id order (after the
// usable action's effects 0 and attribute modifiers 1). A hit is made into an impact
// context of the controller's pool: where this peer acts for the character its enabled
// impact modules run and the session hears of it; where it decides damage the target (the
// IDamageTarget in the hit collider's parents) takes DamageAmount through the character's
// DamageProcessorModule. A group whose modules are all disabled (or that has none) runs
// nothing and tells the session nothing.

// Melee: 2 attack, 3 attack effects, 4 impact.
class MeleeAction final : public UsableAction {
public:
    ActionModuleGroup<MeleeAttackModule> AttackModuleGroup;
    ActionModuleGroup<MeleeAttackEffectModule> AttackEffectModuleGroup;
    ActionModuleGroup<MeleeImpactModule> ImpactModuleGroup;
    float DamageAmount = 10.0f;
    float ImpactForce = 1.0f;

    MeleeAction();
    // An attack module's swing met the collider.
    void OnSwingHit(MeleeAttackModule& module, const Physics::RaycastHit& hit);

protected:
    void DoUseItem() override;
};

// Shootable: 2 ammunition, 3 clip, 4 reloader, 5 fire effects, 6 dry-fire effects,
// 7 impact. A shot takes a round from the clip and casts a ray from the character's chest
// along its facing; an empty clip dry-fires.
class ShootableAction final : public UsableAction {
public:
    ActionModuleGroup<ShootableAmmoModule> AmmoModuleGroup;
    ActionModuleGroup<ShootableClipModule> ClipModuleGroup;
    ActionModuleGroup<ShootableReloaderModule> ReloaderModuleGroup;
    ActionModuleGroup<ShootableFireEffectModule> FireEffectsModuleGroup;
    ActionModuleGroup<ShootableFireEffectModule> DryFireEffectsModuleGroup;
    ActionModuleGroup<ShootableImpactModule> ImpactModuleGroup;
    float DamageAmount = 10.0f;
    float Range = 50.0f;

    ShootableAction();
    // The first enabled clip module, or null.
    ShootableClipModule* GetClip() const;
    // Starts, does and completes a reload with each enabled reloader.
    void Reload(bool fullClip = true);
    // Takes up to `wanted` rounds from the ammunition modules (their remaining counts, then
    // the character's items of their definitions): how many it got.
    int TakeAmmunition(int wanted);

protected:
    void DoUseItem() override;
};

// Throwable: 2 throw effects, 3 object spawn. A throw uses one of the item's own amount.
class ThrowableAction final : public UsableAction {
public:
    ActionModuleGroup<ThrowableThrowEffectModule> ThrowEffectModuleGroup;
    ActionModuleGroup<ThrowableObjectSpawnModule> ObjectSpawnModuleGroup;

    ThrowableAction();
    // Shows the held object again (after a throw, when any is left).
    void Reequip();

protected:
    void DoUseItem() override;
};

// Magic: 2 begin and end, 3 cast effects, 4 impact. A use casts once: begin, the cast's
// start, update and ray (Range, from the character's chest along its facing), its end,
// then the end.
class MagicAction final : public UsableAction {
public:
    ActionModuleGroup<MagicStartStopModule> BeginEndModuleGroup;
    ActionModuleGroup<MagicCastEffectModule> CastEffectModuleGroup;
    ActionModuleGroup<MagicImpactModule> ImpactModuleGroup;
    float DamageAmount = 10.0f;
    float Range = 20.0f;

    MagicAction();
    std::uint32_t LastCastID() const { return _castId; }

protected:
    void DoUseItem() override;

private:
    std::uint32_t _castId = 0;
};

}  // namespace Platform::Character
