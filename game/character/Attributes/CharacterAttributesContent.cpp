/*
 * Gives a character its attribute components from a configured set, adding just the ones it lacks.
 * The template path adds the manager and CharacterAttributes without injecting them, while AddTo
 * also adds the cost handler and constructs the new components at once.
 */
#include "game/character/Attributes/CharacterAttributesContent.h"

#include "Platform/Character/AttributeManager.h"
#include "Platform/Engine/GameObject.h"
#include "game/character/Attributes/AbilityAttributeCostHandler.h"
#include "game/character/Attributes/CharacterAttributes.h"

namespace Game::Character {

namespace {

void AddAttributeManager(Platform::Engine::GameObject& character, const CharacterAttributeSetConfig& config) {
    // An existing manager keeps its attributes and current values; the configuration is not merged
    // into it.
    if (character.GetComponent<Platform::Character::AttributeManager>()) return;
    auto* manager = character.AddComponent<Platform::Character::AttributeManager>();
    for (const CharacterAttributeTemplate& entry : config.Attributes) {
        Platform::Character::Attribute* attribute =
            manager->AddAttribute(entry.Name, entry.Value, entry.MinValue, entry.MaxValue);
        if (!attribute) continue;  // the manager logged why
        attribute->AutoUpdateValuePerSecond = entry.AutoUpdateValuePerSecond;
        attribute->AutoUpdateStartDelay = entry.AutoUpdateStartDelay;
    }
}

}  // namespace

void CharacterAttributesContent::AddToTemplate(Platform::Engine::GameObject& character,
                                               const CharacterAttributeSetConfig& config) {
    AddAttributeManager(character, config);
    // The threshold is written only to a newly added component, so one already present keeps its
    // own.
    if (!character.GetComponent<CharacterAttributes>())
        character.AddComponent<CharacterAttributes>()->energyFatigueThreshold = config.EnergyFatigueThreshold;
}

void CharacterAttributesContent::AddTo(Platform::Engine::GameObject& character,
                                       const CharacterAttributeSetConfig& config,
                                       Platform::Di::IObjectResolver& resolver) {
    AddAttributeManager(character, config);
    if (!character.GetComponent<CharacterAttributes>()) {
        auto* attributes = character.AddComponent<CharacterAttributes>();
        attributes->energyFatigueThreshold = config.EnergyFatigueThreshold;
        attributes->Construct(resolver);
    }
    // Has to come after CharacterAttributes: the handler looks up ICharacterAttributes once, in
    // its OnConstruct, and with a null result it would neither block nor charge anything.
    if (!character.GetComponent<AbilityAttributeCostHandler>()) {
        auto* costs = character.AddComponent<AbilityAttributeCostHandler>();
        costs->Construct(resolver);
    }
}

}  // namespace Game::Character
