#pragma once

#include "Platform/Character/Fwd.h"

namespace Game::Character {

class AbilityStartAttributeBlockedEventArgs;
class AbilityUsedEventArgs;
class AttributeChangeEventArgs;
struct CharacterAbilitiesAttributesConfig;
struct AttributeModifiersConfig;
class CharacterAttribute;
class CharacterVariantIdentifier;
class ICharacterAttributes;
class ICharacterItemInventory;
class ICharacterModelManager;
class IEquipmentController;
class IPlayerTimeTrackingService;
class IRoamingPlayer;
class ITowerBaseController;
class LocalCharacterAttributesRestoredEventArgs;
class RequestCharacterAttributeRefillEventArgs;
struct StaminaNotificationConfig;

// An ability or item ability of the character controller, as the messages name it.
using CharacterAbility = Platform::Character::Ability;

}  // namespace Game::Character
