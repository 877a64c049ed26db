/*
 * Declares the character types by name so that headers can refer to each other through pointers
 * and references without including full definitions, which also lets types that mention each other
 * compile in either order. Code that calls a member, derives from a type or needs its size must
 * include the defining header. The enum at the end fixes its underlying type, so it can already be
 * passed by value.
 */
#pragma once

#include <cstdint>

namespace Platform::Character {

class Ability;
class AbilityStarter;
class ActionModule;
class ActionModuleGroupBase;
class Attribute;
class AttributeManager;
class AttributeModifierToggleModule;
class CharacterEventHandler;
class CharacterEventHub;
class CharacterEvents;
class CharacterItem;
class CharacterItemAction;
class CharacterLocomotion;
class CharacterLocomotionHandler;
// Keep struct or class the same as in the definition: the Microsoft ABI encodes the keyword in
// mangled names, so a mismatch can fail at link time.
struct CharacterLocomotionSettings;
struct DamageData;
class DamageProcessor;
class DamageProcessorModule;
class Fall;
class GenericItemEffectModule;
class Health;
class ICharacterAnimator;
class IDamageSource;
// DamageData holds a pointer to this type above its definition in the same header, so it relies on
// this declaration.
class IDamageTarget;
class IInputSource;
class IItemSetRule;
class ILookSource;
class IModuleClip;
class IModuleItemDefinitionConsumer;
class ImpactCallbackContext;
struct ImpactCollisionData;
struct ImpactDamageData;
class ImpactModule;
class INetworkCharacter;
class ItemCatalogue;
class INetworkInfo;
class INetworkLocomotionHandler;
class Inventory;
// Inventory's loadout holds this through a shared_ptr, which may name an incomplete type.
struct ItemDefinition;
class ItemIdentifier;
class ItemIdentifierRegistry;
class ItemObjectPool;
class ItemPickup;
struct ItemSet;
struct ItemSetGroup;
class ItemSetManager;
class Jump;
class MagicAction;
struct MagicCastData;
class MagicCastEffectModule;
class MagicImpactModule;
class MagicStartStopModule;
class MagicUseDataStream;
class MeleeAction;
class MeleeAttackEffectModule;
class MeleeAttackModule;
class MeleeImpactCallbackContext;
class MeleeImpactModule;
class MeleeUseDataStream;
class ModelManager;
class MovementType;
class MoveTowards;
class ObjectIdentifier;
class PathfindingMovement;
class PlayerInput;
class PlayerInputProxy;
class ShootableAction;
class ShootableAmmoModule;
class ShootableClipModule;
struct ShootableFireData;
class ShootableFireEffectModule;
class ShootableImpactCallbackContext;
class ShootableImpactModule;
class ShootableReloaderModule;
class ShootableUseDataStream;
class SpeedChange;
struct TeleportEvent;
class ThirdPersonMovementType;
class ThrowableAction;
class ThrowableObjectSpawnModule;
class ThrowableThrowEffectModule;
class ThrowableUseDataStream;
class UsableAction;
class Use;
class UseDataStream;

// The phase of a spell's cast that its cast effects run for (start 0, update 1, end 2).
enum class CastEffectState : std::int16_t;

}  // namespace Platform::Character
