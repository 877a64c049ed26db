#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/testing/RecordingNotifications.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/economy/api/ICurrencyMultiplierProvider.h"

namespace Game::Economy::Testing {

class FakeAttribute final : public Game::World::CharacterAttribute {
public:
    FakeAttribute(std::string name, float value) : _name(std::move(name)), _value(value) {}
    const std::string& Name() const override { return _name; }
    float MinValue() const override { return -100; }
    float MaxValue() const override { return 100; }
    float Value() const override { return _value; }

private:
    std::string _name;
    float _value;
};

// The local character with the attributes a test gives it (none: no character).
class FakeRoamingPlayer final : public Game::World::IRoamingPlayer, public Game::World::ICharacterAttributes {
public:
    void Set(const std::string& name, float value) { _attributes.insert_or_assign(name, FakeAttribute(name, value)); }
    bool HasCharacter = true;

    Platform::Engine::GameObject* PlayerObject() const override { return nullptr; }
    bool TryGetAttributes(const Game::World::ICharacterAttributes*& attributes) const override {
        attributes = HasCharacter ? this : nullptr;
        return HasCharacter;
    }
    bool IsLocalPlayer(const Platform::Engine::GameObject*) const override { return false; }
    bool IsRoamingInputAllowed() const override { return false; }
    bool TryGetAttribute(std::string_view name, const Game::World::CharacterAttribute*& attribute) const override {
        const auto found = _attributes.find(std::string(name));
        attribute = found == _attributes.end() ? nullptr : &found->second;
        return attribute != nullptr;
    }
    bool TryGetEnergyAttribute(const Game::World::CharacterAttribute*& attribute) const override {
        return TryGetAttribute("Energy", attribute);
    }
    float EnergyFatigueThreshold() const override { return 0; }

private:
    std::map<std::string, FakeAttribute> _attributes;
};

class FakeMultiplierProvider final : public ICurrencyMultiplierProvider {
public:
    float GetMultiplier(GameCurrencyType currency) override {
        return currency == GameCurrencyType::Coin ? Value : 0.0f;
    }
    float Value = 0;
};

using Game::PlatformData::Testing::RecordingNotifications;

}  // namespace Game::Economy::Testing
