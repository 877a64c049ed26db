#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Character/Fwd.h"
#include "Platform/Character/ItemObjectPool.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Physics/Fwd.h"
#include "Platform/Physics/RaycastHit.h"

namespace Platform::Character {

// What an item's hit met and what caused it.
struct ImpactCollisionData {
    // Where the hit's ray met the impact collider.
    Physics::RaycastHit Hit;
    // The source's object identifier (ObjectIdentifier), 0 for none.
    std::uint32_t SourceID = 0;
    // The character whose item hit; null when none is known.
    CharacterLocomotion* SourceCharacterLocomotion = nullptr;
    // What hit (the weapon's object, the projectile).
    Engine::GameObject* SourceGameObject = nullptr;
    // The item action that hit.
    CharacterItemAction* SourceItemAction = nullptr;
    Engine::GameObject* ImpactGameObject = nullptr;
    Physics::Collider* ImpactCollider = nullptr;
    Engine::Vector3 ImpactPosition;
    // A unit vector, or zero.
    Engine::Vector3 ImpactDirection;
    float ImpactStrength = 0.0f;

    void Reset() { *this = ImpactCollisionData{}; }
};

// What a hit does to what it meets: how much damage, how hard a push, and which of the
// attacker's damage processors (DamageProcessorModule) takes it; none: the target's
// damage as it stands.
struct ImpactDamageData {
    float DamageAmount = 0.0f;
    float ImpactForce = 0.0f;
    DamageProcessor* Processor = nullptr;

    void Reset() { *this = ImpactDamageData{}; }
};

// What an impact hands to the impact modules that run for it, borrowed from the
// controller's pool. Impact modules only show what a hit does: the damage is dealt by the
// action whose hit it was, on the peer that decides damage.
class ImpactCallbackContext : public IPoolable {
public:
    CharacterItemAction* ItemAction = nullptr;
    // Made on the first borrow and kept with the context.
    std::unique_ptr<ImpactCollisionData> Collision;
    std::unique_ptr<ImpactDamageData> ImpactDamage;

    void OnBorrowed() override;
};

class ShootableImpactCallbackContext final : public ImpactCallbackContext {
public:
    ShootableAction* Action = nullptr;
    void OnBorrowed() override;
};

class MeleeImpactCallbackContext final : public ImpactCallbackContext {
public:
    MeleeAction* Action = nullptr;
    void OnBorrowed() override;
};

}  // namespace Platform::Character
