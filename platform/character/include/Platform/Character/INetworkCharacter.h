#pragma once

#include <cstdint>
#include <string_view>

#include "Platform/Character/Fwd.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Physics/Fwd.h"

namespace Platform::Character {

// What a character's parts tell the session whenever they do something the other peers
// must repeat on their copies of the character: found on the character's object, called
// after the operation was done here; a character without one is alone and tells no one.
// Items travel by their identifiers' ids, slots, actions, module groups and modules by
// the ids the character's items give them, the same on every peer.
class INetworkCharacter {
public:
    virtual ~INetworkCharacter() = default;

    // Inventory.
    virtual void LoadDefaultLoadout() = 0;
    virtual void EquipUnequipItem(std::uint32_t itemIdentifierId, int slotId, bool equip) = 0;
    virtual void ItemIdentifierPickup(std::uint32_t itemIdentifierId, int slotId, int amount, bool immediatePickup,
                                      bool forceEquip) = 0;
    virtual void RemoveItemIdentifierAmount(std::uint32_t itemIdentifierId, int slotId, int amount, bool drop,
                                            bool removeCharacterItem, bool destroyCharacterItem) = 0;
    virtual void RemoveAllItems() = 0;

    // Item actions: a group's modules selected by the mask (bit: module id & 31), or one
    // module.
    virtual void InvokeShootableFireEffectModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                                  int invokedBitmask, ShootableUseDataStream& data) = 0;
    virtual void InvokeShootableDryFireEffectModules(CharacterItemAction& itemAction,
                                                     ActionModuleGroupBase& moduleGroup, int invokedBitmask,
                                                     ShootableUseDataStream& data) = 0;
    virtual void InvokeShootableImpactModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                              int invokedBitmask, ImpactCallbackContext& context) = 0;
    virtual void StartItemReload(ActionModule& module) = 0;
    virtual void ReloadItem(ActionModule& module, bool fullClip) = 0;
    virtual void ItemReloadComplete(ActionModule& module, bool success, bool immediateReload) = 0;
    virtual void InvokeMeleeAttackModule(ActionModule& module, MeleeUseDataStream& data) = 0;
    virtual void InvokeMeleeAttackEffectModule(ActionModule& module, MeleeUseDataStream& data) = 0;
    virtual void InvokeMeleeImpactModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                          int invokedBitmask, ImpactCallbackContext& context) = 0;
    virtual void InvokeThrowableEffectModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                              int invokedBitmask, ThrowableUseDataStream& data) = 0;
    virtual void EnableThrowableObjectMeshRenderers(ActionModule& module, bool enable) = 0;
    virtual void InvokeMagicBeginEndModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                            int invokedBitmask, bool start, MagicUseDataStream& data) = 0;
    virtual void InvokeMagicCastEffectsModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                               int invokedBitmask, CastEffectState state, MagicUseDataStream& data) = 0;
    virtual void InvokeMagicImpactModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                          int invokedBitmask, ImpactCallbackContext& context) = 0;
    virtual void InvokeGenericEffectModule(ActionModule& module) = 0;
    virtual void InvokeUseAttributeModifierToggleModule(ActionModule& module, bool on) = 0;

    // The body and its place.
    virtual void PushRigidbody(Physics::Rigidbody& targetRigidbody, Engine::Vector3 force, Engine::Vector3 point) = 0;
    virtual void SetRotation(Engine::Quaternion rotation, bool snapAnimator) = 0;
    virtual void SetPosition(Engine::Vector3 position, bool snapAnimator) = 0;
    virtual void ResetRotationPosition() = 0;
    virtual void SetPositionAndRotation(Engine::Vector3 position, Engine::Quaternion rotation, bool snapAnimator,
                                        bool stopAllAbilities) = 0;
    virtual void ChangeModels(int modelIndex) = 0;
    virtual void SetActive(bool active, bool uiEvent) = 0;
    virtual void ExecuteBoolEvent(std::string_view eventName, bool value) = 0;
};

}  // namespace Platform::Character
