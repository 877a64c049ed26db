#include "game/character/Attributes/CharacterAttributesContent.h"

#include "Platform/Character/AttributeManager.h"
#include "Platform/Engine/GameObject.h"
#include "game/character/Attributes/AbilityAttributeCostHandler.h"
#include "game/character/Attributes/CharacterAttributes.h"

namespace Game::Character {

void CharacterAttributesContent::AddTo(Platform::Engine::GameObject& character,
                                       const CharacterAttributeSetConfig& config,
                                       Platform::Di::IObjectResolver& resolver) {
    if (!character.GetComponent<Platform::Character::AttributeManager>()) {
        auto* manager = character.AddComponent<Platform::Character::AttributeManager>();
        for (const CharacterAttributeTemplate& entry : config.Attributes) {
            Platform::Character::Attribute* attribute =
                manager->AddAttribute(entry.Name, entry.Value, entry.MinValue, entry.MaxValue);
            if (!attribute) continue;  // the manager logged why
            attribute->AutoUpdateValuePerSecond = entry.AutoUpdateValuePerSecond;
            attribute->AutoUpdateStartDelay = entry.AutoUpdateStartDelay;
        }
    }
    if (!character.GetComponent<CharacterAttributes>()) {
        auto* attributes = character.AddComponent<CharacterAttributes>();
        attributes->energyFatigueThreshold = config.EnergyFatigueThreshold;
        attributes->Construct(resolver);
    }
    if (!character.GetComponent<AbilityAttributeCostHandler>()) {
        auto* costs = character.AddComponent<AbilityAttributeCostHandler>();
        costs->Construct(resolver);
    }
}

}  // namespace Game::Character
