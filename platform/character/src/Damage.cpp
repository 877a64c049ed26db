/*
 * Carries damage from a DamageData through a chosen processor to a target, and keeps health as an
 * attribute of the character. Deal refuses useless hits before the processor runs, and Health
 * checks the amount again because Damage can be called directly.
 */
#include "Platform/Character/Damage.h"

#include <cmath>

#include "Platform/Character/AttributeManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"

namespace Platform::Character {

// The name is only compared, never followed, so null or an unknown processor falls back to the
// first one set, then to the plain one.
DamageProcessor& DamageProcessorModule::GetProcessor(const DamageProcessor* named) const {
    for (const auto& processor : Processors) {
        if (processor && processor.get() == named) return *processor;
    }
    for (const auto& processor : Processors) {
        if (processor) return *processor;
    }
    return _plain;
}

bool DamageProcessorModule::Deal(DamageData& data, IDamageTarget& target, DamageProcessor& processor) {
    if (!std::isfinite(data.Amount) || data.Amount <= 0.0f || !target.IsAlive()) return false;
    data.Target = &target;
    processor.Process(data, target);
    return true;
}

Engine::GameObject& Health::GetOwner() const { return GetGameObject(); }

Attribute* Health::FindAttribute() const {
    const auto* attributes = GetComponent<AttributeManager>();
    Attribute* attribute = attributes ? attributes->GetAttribute(AttributeName) : nullptr;
    if (!attribute)
        Log::Debug::LogError("Health: " + GetGameObject().GetName() + " has no attribute \"" + AttributeName + "\"",
                             this);
    return attribute;
}

void Health::Damage(const DamageData& data) {
    if (!std::isfinite(data.Amount) || data.Amount <= 0.0f || !IsAlive()) return;
    Attribute* attribute = FindAttribute();
    if (!attribute) return;
    attribute->SetValue(attribute->GetValue() - data.Amount);
    _damaged.Raise(data);
    // Life is asked again after the damage listeners have run, so one that heals the character in
    // time prevents the death event.
    if (!IsAlive()) _died.Raise(data);
}

bool Health::IsAlive() const {
    const auto* attributes = GetComponent<AttributeManager>();
    const Attribute* attribute = attributes ? attributes->GetAttribute(AttributeName) : nullptr;
    // Alive means strictly above the minimum; a missing attribute counts as dead.
    return attribute && attribute->GetValue() > attribute->GetMinValue();
}

bool Health::Heal(float amount) {
    if (!std::isfinite(amount) || amount <= 0.0f || !IsAlive()) return false;
    Attribute* attribute = FindAttribute();
    if (!attribute) return false;
    const float before = attribute->GetValue();
    attribute->SetValue(before + amount);
    // Healing that leaves the value as it was returns false.
    return attribute->GetValue() != before;
}

}  // namespace Platform::Character
