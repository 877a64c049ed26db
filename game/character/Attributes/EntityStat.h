#pragma once

#include <memory>
#include <utility>

#include "Platform/Engine/Mathf.h"

namespace Game::Character {

// Configuration asset: one stat of a kind T (an enumeration value), its starting value,
// its regeneration per step and its range.
template <typename T>
struct StatDefinition {
    T StatType{};
    float InitialValue = 0.0f;
    float Regeneration = 0.0f;
    float MinValue = 0.0f;
    float MaxValue = 0.0f;
};

// The current value of one stat, kept within its definition's range.
template <typename T>
class EntityStat {
public:
    explicit EntityStat(std::shared_ptr<const StatDefinition<T>> stat)
        : _stat(std::move(stat)), _currentValue(_stat ? _stat->InitialValue : 0.0f) {}

    const StatDefinition<T>& Stat() const { return *_stat; }
    float CurrentValue() const { return _currentValue; }

    void SetCurrentValue(float value) { _currentValue = Clamp(value); }
    // Stores the clamped sum unless it is about the old value; true when it stored.
    bool ModifyCurrentValue(float delta) {
        const float value = Clamp(_currentValue + delta);
        if (Platform::Engine::Mathf::Approximately(value, _currentValue)) return false;
        _currentValue = value;
        return true;
    }
    bool Regenerate() { return ModifyCurrentValue(_stat->Regeneration); }

private:
    float Clamp(float value) const { return Platform::Engine::Mathf::Clamp(value, _stat->MinValue, _stat->MaxValue); }

    std::shared_ptr<const StatDefinition<T>> _stat;
    float _currentValue;
};

}  // namespace Game::Character
