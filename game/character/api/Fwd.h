#pragma once

namespace Game::Character {

class AbilityStartAttributeBlockedEventArgs;
class AbilityUsedEventArgs;
class AttributeChangeEventArgs;
struct AttributeModifiersConfig;
class CharacterAttribute;
class CharacterVariantIdentifier;
class ICharacterAttributes;
class ICharacterItemInventory;
class ICharacterModelManager;
class IRoamingPlayer;
class RequestCharacterAttributeRefillEventArgs;
struct StaminaNotificationConfig;

// Named by the messages before their owner defines them: only pointers to them are held.
class CharacterAbility;  // an ability of the character controller (polymorphic)

}  // namespace Game::Character
