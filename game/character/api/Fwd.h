#pragma once

namespace Game::World {

class AbilityStartAttributeBlockedEventArgs;
class AbilityUsedEventArgs;
class AttributeChangeEventArgs;
struct AttributeModifiersConfig;
class CharacterAttribute;
class ICharacterAttributes;
class ICharacterItemInventory;
class IRoamingPlayer;
class RequestCharacterAttributeRefillEventArgs;
struct StaminaNotificationConfig;

// Named by the messages before their owner defines them: only pointers to them are held.
class CharacterAbility;  // an ability of the character controller (polymorphic)

}  // namespace Game::World

namespace Game::Character {

class CharacterVariantIdentifier;
class ICharacterModelManager;

}  // namespace Game::Character
