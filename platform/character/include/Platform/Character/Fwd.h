#pragma once

namespace Platform::Character {

class Ability;
class AbilityStarter;
class Attribute;
class AttributeManager;
class CharacterItem;
class CharacterLocomotion;
class CharacterLocomotionHandler;
struct CharacterLocomotionSettings;
class ICharacterAnimator;
class IInputSource;
class IItemSetRule;
class ILookSource;
class Inventory;
struct ItemDefinition;
class ItemPickup;
struct ItemSet;
struct ItemSetGroup;
class ItemSetManager;
class ModelManager;
class MovementType;
class MoveTowards;
class PathfindingMovement;
class PlayerInput;
class SpeedChange;
struct TeleportEvent;
class ThirdPersonMovementType;

}  // namespace Platform::Character
