#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Character/Ability.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "game/character/api/CharacterAbilitiesAttributesConfig.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/IAbilityStartCheck.h"
#include "game/character/api/ICharacterAttributes.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Character {

// The attribute costs of the abilities this character has, looked up once when the
// component is injected: for each configured entry, in order, the first of the
// character's abilities (then item abilities) whose class name matches; entries for
// abilities it does not have are left out.
class CharacterAbilityAttributeConfigContainer : public Game::World::CompositeSubscriberComponent {
public:
    using CostList = std::vector<AbilityAttributeConfig>;

    const std::map<std::string, CostList, std::less<>>& AbilityAttributeCosts() const { return _costs; }

    // The name an ability is configured under: the class name of its actual class.
    static std::string AbilityName(const Platform::Character::Ability& ability);

protected:
    void OnConstruct() override;

    // The costs of an ability, or null when it has none.
    const CostList* CostsOf(const Platform::Character::Ability& ability) const;
    Platform::Character::CharacterLocomotion* Locomotion() const { return _locomotion; }
    const CharacterAbilitiesAttributesConfig& Config() const { return *_config; }

private:
    std::map<std::string, CostList, std::less<>> _costs;
    Platform::Character::CharacterLocomotion* _locomotion = nullptr;
    std::shared_ptr<CharacterAbilitiesAttributesConfig> _config;
};

// What abilities cost: the check before an ability starts, the cost taken once when it
// started, and the drain every frame while it is active. The character's input handler
// finds it on the character as its start check.
class AbilityAttributeCostHandler final : public CharacterAbilityAttributeConfigContainer, public IAbilityStartCheck {
public:
    // Called before the ability starts; true means it may not. Every attribute that is
    // below an entry's cost is announced, so one refusal may announce several.
    bool CheckAndNotifyIfAttributeBlocked(Platform::Character::Ability& ability) override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void Update() override;

private:
    void OnAbilityUsed(const AbilityUsedEventArgs& args);

    std::shared_ptr<Platform::Bus::ISubscriber<AbilityUsedEventArgs>> _abilityUsedSubscriber;
    std::shared_ptr<Platform::Bus::IPublisher<AbilityStartAttributeBlockedEventArgs>> _blockedPublisher;
    const ICharacterAttributes* _attributes = nullptr;
    Platform::Engine::GameObject* _owner = nullptr;
};

}  // namespace Game::Character
