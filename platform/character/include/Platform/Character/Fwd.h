#pragma once

#include <cstdint>

namespace Platform::Character {

class Ability;
class AbilityStarter;
class ActionModule;
class ActionModuleGroupBase;
class Attribute;
class AttributeManager;
class CharacterEventHandler;
class CharacterEventHub;
class CharacterEvents;
class CharacterItem;
class CharacterItemAction;
class CharacterLocomotion;
class CharacterLocomotionHandler;
class Fall;
struct CharacterLocomotionSettings;
class ICharacterAnimator;
class IInputSource;
class IItemSetRule;
class ILookSource;
class INetworkCharacter;
class INetworkInfo;
class INetworkLocomotionHandler;
class ImpactCallbackContext;
class Inventory;
struct ItemDefinition;
class ItemPickup;
struct ItemSet;
struct ItemSetGroup;
class ItemSetManager;
class Jump;
class MagicUseDataStream;
class MeleeUseDataStream;
class ModelManager;
class MoveTowards;
class MovementType;
class PathfindingMovement;
class PlayerInput;
class PlayerInputProxy;
class ShootableUseDataStream;
class SpeedChange;
struct TeleportEvent;
class ThirdPersonMovementType;
class ThrowableUseDataStream;

// The phase of a spell's cast that its cast effects run for (start 0, update 1, end 2).
enum class CastEffectState : std::int16_t;

}  // namespace Platform::Character
