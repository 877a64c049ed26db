#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Character/CharacterEvent.h"
#include "Platform/Character/Fwd.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Physics/Fwd.h"

namespace Platform::Character {

// What dealt a hit: the character (or other object) it belongs to and the object that
// struck.
class IDamageSource {
public:
    virtual ~IDamageSource() = default;
    virtual Engine::GameObject* GetSourceOwner() const = 0;
    virtual Engine::GameObject* GetSourceGameObject() const = 0;
};

// One hit's damage on its way to its target.
struct DamageData {
    float Amount = 0.0f;
    Engine::Vector3 Position;
    Engine::Vector3 Direction;
    float ForceMagnitude = 0.0f;
    IDamageSource* Source = nullptr;
    IDamageTarget* Target = nullptr;
    Physics::Collider* HitCollider = nullptr;
    // The impact that caused it, when an item's hit did.
    ImpactCallbackContext* ImpactContext = nullptr;
};

// What can be hurt and healed.
class IDamageTarget {
public:
    virtual ~IDamageTarget() = default;
    virtual Engine::GameObject& GetOwner() const = 0;
    // Takes the hit (an amount of 0 or less, or non-finite, does nothing).
    virtual void Damage(const DamageData& data) = 0;
    virtual bool IsAlive() const = 0;
    // Adds to what is left, up to the maximum; false when nothing changed (dead, full, an
    // amount of 0 or less).
    virtual bool Heal(float amount) = 0;
};

// Turns a hit into what its target takes (armour, weakness): the plain processor hands
// the damage on unchanged.
class DamageProcessor {
public:
    virtual ~DamageProcessor() = default;
    virtual void Process(DamageData& data, IDamageTarget& target) { target.Damage(data); }
};

// The damage processors an attacker's hits go through, by index; the one a hit names in
// its impact damage data, else the first, else the plain one.
class DamageProcessorModule final : public Engine::Component {
public:
    std::vector<std::shared_ptr<DamageProcessor>> Processors;

    DamageProcessor& GetProcessor(const DamageProcessor* named) const;
    // The target takes the damage through the processor. False when the target is dead or
    // the amount is 0 or less or not finite.
    static bool Deal(DamageData& data, IDamageTarget& target, DamageProcessor& processor);

private:
    mutable DamageProcessor _plain;
};

// Where a character's (or any object's) life is: an attribute of its AttributeManager
// ("Health" unless set), alive while above the attribute's minimum. A hit is heard before
// a death, and the death once.
class Health final : public Engine::Component, public IDamageTarget {
public:
    std::string AttributeName = "Health";

    Engine::GameObject& GetOwner() const override;
    void Damage(const DamageData& data) override;
    bool IsAlive() const override;
    bool Heal(float amount) override;

    [[nodiscard]] Engine::EventConnection OnDamage(std::function<void(const DamageData&)> handler) {
        return _damaged.Connect(std::move(handler));
    }
    [[nodiscard]] Engine::EventConnection OnDeath(std::function<void(const DamageData&)> handler) {
        return _died.Connect(std::move(handler));
    }

private:
    Attribute* FindAttribute() const;

    CharacterEvent<const DamageData&> _damaged;
    CharacterEvent<const DamageData&> _died;
};

}  // namespace Platform::Character
