/*
 * Holds a character's named values, each kept within its own minimum and maximum, and changes them
 * over time at a set rate. Direct sets, range changes and the timed update all end in Store, which
 * clamps the value and raises the manager's update event only when it really changed.
 */
#include "Platform/Character/AttributeManager.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/Debug.h"

namespace Platform::Character {

Attribute::Attribute(AttributeManager& manager, std::string name, float value, float min, float max)
    : _manager(manager), _name(std::move(name)), _value(Engine::Mathf::Clamp(value, min, max)), _min(min), _max(max) {}

void Attribute::SetValue(float value) {
    if (std::isnan(value)) {
        Log::Debug::LogError("Attribute " + _name + ": a value that is not a number is refused", &_manager);
        return;
    }
    // Restarts the delay before the automatic change, even when the value set equals the old one.
    _sinceSet = 0.0f;
    Store(value);
}

void Attribute::AutoUpdate(float deltaTime) {
    if (AutoUpdateValuePerSecond == 0.0f || !(deltaTime > 0.0f)) return;
    _sinceSet += deltaTime;
    // Only the part of the frame past the delay counts. With a delay of 1 s, frames of 0.4 s and a
    // rate of 10, the third frame reaches 1.2 s and adds 0.2 s worth, which is 2.
    const float running = std::min(deltaTime, _sinceSet - AutoUpdateStartDelay);
    if (running > 0.0f) Store(_value + AutoUpdateValuePerSecond * running);
}

void Attribute::SetMinValue(float min) {
    // Written as a negation so that NaN is refused too. To move a range from 0..10 to 20..30, set
    // the maximum first.
    if (!(min <= _max)) {
        Log::Debug::LogError("Attribute " + _name + ": a minimum above the maximum is refused", &_manager);
        return;
    }
    _min = min;
    // Brings the value into the new range: a value of 2 under a new minimum of 5 becomes 5 and is
    // announced.
    Store(_value);
}

void Attribute::SetMaxValue(float max) {
    if (!(max >= _min)) {
        Log::Debug::LogError("Attribute " + _name + ": a maximum below the minimum is refused", &_manager);
        return;
    }
    _max = max;
    Store(_value);
}

void Attribute::Store(float value) {
    const float clamped = Engine::Mathf::Clamp(value, _min, _max);
    if (clamped == _value) return;
    _value = clamped;
    _manager._updated.Raise(*this);
}

Attribute* AttributeManager::AddAttribute(std::string name, float value, float min, float max) {
    if (name.empty() || GetAttribute(name)) {
        Log::Debug::LogError("AttributeManager: an attribute needs a name of its own: \"" + name + "\"", this);
        return nullptr;
    }
    if (!(min <= max) || std::isnan(value)) {
        Log::Debug::LogError("AttributeManager: attribute " + name + " needs a value within minimum..maximum", this);
        return nullptr;
    }
    // The manager owns the attribute. It is allocated on its own, so the returned pointer stays
    // valid when the list grows; a starting value outside the range is clamped by the constructor
    // without an event.
    _attributes.push_back(std::unique_ptr<Attribute>(new Attribute(*this, std::move(name), value, min, max)));
    return _attributes.back().get();
}

void AttributeManager::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    for (const auto& attribute : _attributes) attribute->AutoUpdate(deltaTime);
}

Attribute* AttributeManager::GetAttribute(std::string_view name) const {
    const auto found = std::find_if(_attributes.begin(), _attributes.end(),
                                    [name](const auto& attribute) { return attribute->GetName() == name; });
    return found != _attributes.end() ? found->get() : nullptr;
}

}  // namespace Platform::Character
