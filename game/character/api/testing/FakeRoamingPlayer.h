#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/GameObject.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/ICharacterAttributes.h"
#include "game/character/api/IRoamingPlayer.h"

namespace Game::Character::Testing {

// One attribute with its range and value, as the test sets them.
class FakeAttribute final : public Game::Character::CharacterAttribute {
public:
    FakeAttribute(std::string attributeName, float minValue, float maxValue, float currentValue)
        : name(std::move(attributeName)), min(minValue), max(maxValue), value(currentValue) {}
    const std::string& Name() const override { return name; }
    float MinValue() const override { return min; }
    float MaxValue() const override { return max; }
    float Value() const override { return value; }

    std::string name;
    float min, max, value;
};

// The attributes by name; "Energy" is the energy attribute. Changes are stored as asked
// (clamped to the range) and recorded, with none of the game's no-change rules unless
// `announce` is set: then a set about equal to the value (relative tolerance 0.000001)
// without ForceChange is refused, and each stored change is announced as the game's
// attributes announce it.
class FakeAttributes final : public Game::Character::ICharacterAttributes {
public:
    struct Change {
        std::string Name;
        float Amount;
        Game::Character::CharacterAttributeModifyFlags Flags;
        bool Relative;
    };

    mutable std::map<std::string, FakeAttribute, std::less<>> attributes;
    float fatigueThreshold = 25.0f;
    Platform::Engine::GameObject* owner = nullptr;
    mutable std::vector<Change> changes;
    std::function<void(const Game::Character::AttributeChangeEventArgs&)> announce;

    FakeAttribute& Add(std::string name, float min, float max, float value) {
        return attributes.insert_or_assign(name, FakeAttribute(name, min, max, value)).first->second;
    }
    bool TryGetAttribute(std::string_view name, const Game::Character::CharacterAttribute*& attribute) const override {
        const auto found = attributes.find(name);
        attribute = found != attributes.end() ? &found->second : nullptr;
        return attribute != nullptr;
    }
    bool TryGetEnergyAttribute(const Game::Character::CharacterAttribute*& attribute) const override {
        return TryGetAttribute("Energy", attribute);
    }
    float EnergyFatigueThreshold() const override { return fatigueThreshold; }
    Platform::Engine::GameObject* GetOwner() const override { return owner; }
    bool TryChangeAttributeValue(std::string_view name, float changeAmount,
                                 Game::Character::CharacterAttributeModifyFlags flags) const override {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return false;
        changes.push_back({std::string(name), changeAmount, flags, true});
        found->second.value = std::clamp(found->second.value + changeAmount, found->second.min, found->second.max);
        if (announce)
            announce(Game::Character::AttributeChangeEventArgs(
                owner, &found->second, changeAmount,
                flags | Game::Character::CharacterAttributeModifyFlags::IsValueChange));
        return true;
    }
    bool TrySetAttributeValue(std::string_view name, float value,
                              Game::Character::CharacterAttributeModifyFlags flags) const override {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return false;
        if (announce && !Base::Utils::HasFlag(flags, Game::Character::CharacterAttributeModifyFlags::ForceChange)) {
            const float current = found->second.value;
            if (std::fabs(value - current) <= 0.000001f * std::max(std::fabs(value), std::fabs(current))) return false;
        }
        changes.push_back({std::string(name), value, flags, false});
        found->second.value = std::clamp(value, found->second.min, found->second.max);
        if (announce) announce(Game::Character::AttributeChangeEventArgs(owner, &found->second, 0.0f, flags));
        return true;
    }
    std::vector<const Game::Character::CharacterAttribute*> GetAllAttributes() const override {
        std::vector<const Game::Character::CharacterAttribute*> all;
        for (const auto& [name, attribute] : attributes) all.push_back(&attribute);
        return all;
    }
};

// The local character: an object (none by default) and, unless the test removes them,
// its attributes. Walks answer `navigationResult` at once, or when the test completes
// `pendingNavigation`; teleports are noted in order; roaming input is allowed unless the
// test says otherwise.
class FakeRoamingPlayer final : public Game::Character::IRoamingPlayer {
public:
    Platform::Engine::GameObject* character = nullptr;
    FakeAttributes attributes;
    bool hasAttributes = true;
    bool roamingInputAllowed = true;
    // When set, these are the character's attributes in place of the fake ones.
    const Game::Character::ICharacterAttributes* characterAttributes = nullptr;

    // An attribute of this value in the range -100 to 100, for the rules that read values alone.
    void Set(const std::string& name, float value) { attributes.Add(name, -100, 100, value); }

    Platform::Engine::GameObject* PlayerObject() const override { return character; }
    bool TryGetAttributes(const Game::Character::ICharacterAttributes*& result) const override {
        if (!hasAttributes) result = nullptr;
        else if (characterAttributes) result = characterAttributes;
        else result = &attributes;
        return hasAttributes;
    }
    bool IsLocalPlayer(const Platform::Engine::GameObject* object) const override {
        return object != nullptr && object == character;
    }
    bool IsRoamingInputAllowed() const override { return roamingInputAllowed; }
    bool IsMoving() const override { return moving; }
    Platform::Async::Task<bool> NavigateTowardsAsync(Platform::Engine::Vector3 location,
                                                     Platform::Async::CancellationToken token) override {
        navigations.push_back(location);
        navigationToken = token;
        if (pendingNavigation) return pendingNavigation->GetTask();
        return Platform::Async::FromResult(navigationResult);
    }
    void TeleportTo(Platform::Engine::Vector3 destination, bool forceServer) override {
        teleports.push_back({destination, forceServer});
    }
    void TeleportTo(Platform::Engine::Vector3 destination, Platform::Engine::Quaternion, bool forceServer) override {
        teleports.push_back({destination, forceServer});
    }
    void TeleportToTowerBase() override { ++towerBaseTeleports; }
    void TeleportInFrontOfTower() override { ++frontOfTowerTeleports; }
    Game::Character::CharacterPose GetPlayerPose() const override { return pose; }

    struct Teleport {
        Platform::Engine::Vector3 destination;
        bool forceServer;
    };
    bool moving = false;
    bool navigationResult = true;
    // When set, a walk lasts until the test completes it.
    std::shared_ptr<Platform::Async::TaskCompletionSource<bool>> pendingNavigation;
    Platform::Async::CancellationToken navigationToken;
    std::vector<Platform::Engine::Vector3> navigations;
    std::vector<Teleport> teleports;
    int towerBaseTeleports = 0;
    int frontOfTowerTeleports = 0;
    Game::Character::CharacterPose pose{Platform::Engine::Vector3{}, Platform::Engine::Quaternion::Identity()};
};

}  // namespace Game::Character::Testing
