#pragma once

#include <string>
#include <vector>

#include "Platform/Json/EnumNames.h"
#include "Platform/Json/Members.h"

namespace Game::Character {

// What an ability costs of one attribute.
enum class AbilityAttributeCostBehaviour {
    // Costs nothing.
    None = 0,
    // Cost is taken once when the ability starts.
    OnceOnActivation = 1,
    // Cost per second is taken every frame while the ability is active.
    ChangeOverTimeWhileActive = 2,
};

KORVO_JSON_ENUM(AbilityAttributeCostBehaviour, {AbilityAttributeCostBehaviour::None, "None"},
                {AbilityAttributeCostBehaviour::OnceOnActivation, "OnceOnActivation"},
                {AbilityAttributeCostBehaviour::ChangeOverTimeWhileActive, "ChangeOverTimeWhileActive"})

// One cost of one ability, named by the ability's class name.
struct AbilityAttributeConfig {
    std::string AbilityName;
    std::string AttributeName;
    AbilityAttributeCostBehaviour Behaviour = AbilityAttributeCostBehaviour::None;
    // A positive amount that is subtracted; per second for ChangeOverTimeWhileActive.
    float Cost = 0.0f;
};

KORVO_JSON_MEMBERS(AbilityAttributeConfig, Platform::Json::Member("AbilityName", &AbilityAttributeConfig::AbilityName),
                   Platform::Json::Member("AttributeName", &AbilityAttributeConfig::AttributeName),
                   Platform::Json::Member("Behaviour", &AbilityAttributeConfig::Behaviour),
                   Platform::Json::Member("Cost", &AbilityAttributeConfig::Cost))

// Configuration asset: the attribute costs of the characters' abilities. Several entries
// may name one ability (one per attribute or behaviour); their order is kept.
struct CharacterAbilitiesAttributesConfig {
    std::vector<AbilityAttributeConfig> AbilityAttributesConfigs;
};

KORVO_JSON_MEMBERS(CharacterAbilitiesAttributesConfig,
                   Platform::Json::Member("AbilityAttributesConfigs",
                                          &CharacterAbilitiesAttributesConfig::AbilityAttributesConfigs))

}  // namespace Game::Character
