#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Character/CharacterEvent.h"
#include "Platform/Character/Fwd.h"
#include "Platform/Engine/Component.h"

namespace Platform::Character {

// A named amount of a character (energy, luck) kept within its minimum and maximum.
class Attribute {
public:
    Attribute(const Attribute&) = delete;
    Attribute& operator=(const Attribute&) = delete;

    // Regeneration (or decay): once AutoUpdateStartDelay seconds of game time have passed
    // since the last SetValue, the value moves by AutoUpdateValuePerSecond each second,
    // within the bounds; 0 switches it off.
    float AutoUpdateValuePerSecond = 0.0f;
    float AutoUpdateStartDelay = 0.0f;

    const std::string& GetName() const { return _name; }
    float GetValue() const { return _value; }
    float GetMinValue() const { return _min; }
    float GetMaxValue() const { return _max; }

    // Stores the value clamped to the bounds; the manager's listeners hear of a stored
    // value that differs from the one before. A NaN is refused (logged).
    void SetValue(float value);
    // A bound past the other one is refused (logged); the value is clamped into the new
    // bounds and announced when that changes it.
    void SetMinValue(float min);
    void SetMaxValue(float max);

private:
    friend class AttributeManager;
    Attribute(AttributeManager& manager, std::string name, float value, float min, float max);
    void Store(float value);
    // inputs: the frame's delta; state: the time since the last SetValue; output: the value.
    void AutoUpdate(float deltaTime);

    AttributeManager& _manager;
    float _sinceSet = 0.0f;
    std::string _name;
    float _value;
    float _min;
    float _max;
};

// The attributes of one character, in the order added; names are exact and unique. Their
// automatic updates run in its Update.
class AttributeManager final : public Engine::Component {
public:
    // The value is clamped into the bounds. An empty or taken name, or bounds the wrong way
    // round, give null (logged).
    Attribute* AddAttribute(std::string name, float value, float min, float max);
    Attribute* GetAttribute(std::string_view name) const;
    const std::vector<std::unique_ptr<Attribute>>& GetAttributes() const { return _attributes; }

    // After a stored change, with the attribute holding its new value.
    [[nodiscard]] Engine::EventConnection OnAttributeUpdateValue(std::function<void(Attribute&)> handler) {
        return _updated.Connect(std::move(handler));
    }

protected:
    void Update() override;

private:
    friend class Attribute;

    std::vector<std::unique_ptr<Attribute>> _attributes;
    CharacterEvent<Attribute&> _updated;
};

}  // namespace Platform::Character
