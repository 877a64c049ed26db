#pragma once

#include "Platform/Character/Fwd.h"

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
class IEquipmentController;
class IRoamingPlayer;
class ITowerBaseController;
class RequestCharacterAttributeRefillEventArgs;
struct StaminaNotificationConfig;

// An ability of the character controller (polymorphic).
using CharacterAbility = Platform::Character::Ability;

}  // namespace Game::Character
