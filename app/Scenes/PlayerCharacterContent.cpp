/*
 * Fits out a player character object from the game content. AddTo puts the inventory on first,
 * then the ability that uses its items, then the attributes, and ends in AddCustomizableModel,
 * which can also be called by itself. A null item catalogue, a null attribute set or an absent
 * locomotion component skips just its own step.
 */
#include "app/Scenes/PlayerCharacterContent.h"

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/Inventory.h"
#include "Platform/Character/ItemCatalogue.h"
#include "Platform/Character/ItemIdentifier.h"
#include "Platform/Character/Use.h"
#include "Platform/Engine/GameObject.h"
#include "app/GameContent.h"
#include "game/avatar/Reskin/AvatarArtContent.h"
#include "game/character/Attributes/CharacterAttributesContent.h"

namespace App {

void PlayerCharacterContent::AddTo(Platform::Engine::GameObject& character, const GameContent& content) {
    auto* inventory = character.AddComponent<Platform::Character::Inventory>();
    if (content.CharacterItems) {
        for (const auto& item : content.CharacterItems->Items()) inventory->DefaultLoadout.push_back({item, 1, false});
    }
    // The locomotion component must already be on the character; without one the character still
    // gets its inventory, but no Use ability.
    if (auto* locomotion = character.GetComponent<Platform::Character::CharacterLocomotion>())
        locomotion->AddAbility<Platform::Character::Use>().SlotID = 0;
    // The set the program's scope holds for the local character too.
    if (content.CharacterAttributeSet)
        Game::Character::CharacterAttributesContent::AddToTemplate(character, *content.CharacterAttributeSet);
    AddCustomizableModel(character);
}

void PlayerCharacterContent::AddCustomizableModel(Platform::Engine::GameObject& character) {
    Game::Avatar::AvatarArtContent::MakeCustomizable(character);
}

}  // namespace App
