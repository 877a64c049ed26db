// The network character's item calls: inventory, equipment, the late joiner's items, item
// actions with their impacts, and pushes.
#include <cmath>
#include <limits>

#include "Platform/Character/ActionModule.h"
#include "Platform/Character/CharacterEvents.h"
#include "Platform/Character/CharacterItem.h"
#include "Platform/Character/CharacterItemAction.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/Damage.h"
#include "Platform/Character/ImpactCallbackContext.h"
#include "Platform/Character/Inventory.h"
#include "Platform/Character/ItemActions.h"
#include "Platform/Character/ItemIdentifier.h"
#include "Platform/Character/ItemModules.h"
#include "Platform/Character/ItemObjectPool.h"
#include "Platform/Character/UseDataStreams.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Layers.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"
#include "base/utils/CompositeFormat.h"
#include "game/multiplayer/Character/NetworkCharacter.h"
#include "game/multiplayer/Character/NetworkSceneObjectUtils.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

namespace Game::Multiplayer {

using namespace Platform::Character;
using Platform::Engine::GameObject;
using Platform::Engine::Vector3;
using Platform::Net::PlayerRef;
namespace Calls = NetworkCharacterCalls;

namespace {

// The first cast of a rebuilt impact starts a unit before the point and reaches 3 units;
// the second, from a unit before the collider's own position, reaches 10.
constexpr float ImpactFirstCastDistance = 3.0f;
constexpr float ImpactSecondCastDistance = 10.0f;
// A direction no longer than this is no direction.
constexpr float MinimumImpactDirection = 0.00001f;

// A comparison with NaN is false, so a test such as `distance > range` lets a NaN through; vectors
// from a call are therefore tested for being finite on their own in CheckItemCall.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Null for an id that this peer's registry does not know; the callers test the result before they
// dereference it.
const ItemIdentifier* Resolve(std::uint32_t id) { return ItemIdentifierRegistry::Current().Get(id); }

// The slot an item's calls name it by: where it is equipped, else the slot it is for.
int SlotOf(const CharacterItem& item) { return item.IsEquipped() ? item.GetEquippedSlot() : item.GetSlotID(); }

// These calls share one tail after the common head: five slot ids, point, direction and strength,
// as SendImpact writes them. A call added here also needs its own branch in ReplayImpact, where
// whatever is neither shootable nor melee is replayed as magic.
bool IsImpactCall(std::string_view call) {
    return call == Calls::InvokeShootableImpactModules || call == Calls::InvokeMeleeImpactModules ||
           call == Calls::InvokeMagicImpactModules;
}

// For these calls the fourth integer of the head is the id of one module, as SendModuleCall writes
// it. A new module call has to be listed here, or CheckItemCall returns without reading its
// arguments and ReplayItemCall does nothing with it.
bool IsModuleCall(std::string_view call) {
    return call == Calls::StartItemReload || call == Calls::ReloadItem || call == Calls::ItemReloadComplete ||
           call == Calls::InvokeMeleeAttackModule || call == Calls::InvokeMeleeAttackEffectModules ||
           call == Calls::EnableThrowableObjectMeshRenderers || call == Calls::InvokeGenericEffectModule ||
           call == Calls::InvokeUseAttributeModifierToggleModule;
}

// For these calls the fourth integer of the head is the bitmask of the modules that ran, not a
// module id, as SendGroupCall writes it. Impact calls belong here too, which gives them the same
// head as the other group calls.
bool IsGroupCall(std::string_view call) {
    return call == Calls::InvokeShootableFireEffectModules || call == Calls::InvokeShootableDryFireEffectModules ||
           call == Calls::InvokeThrowableEffectModules || call == Calls::InvokeMagicBeginEndModules ||
           call == Calls::InvokeMagicCastEffectsModules || IsImpactCall(call);
}

// The group a call addresses, when it is of the kind the call needs and has modules.
template <class T>
ActionModuleGroup<T>* GroupOf(CharacterItemAction* action, int groupId) {
    // The cast gives null both for a missing group and for a group of another module type, so a
    // call whose group id points at the wrong kind of group ends at the caller's null test.
    auto* group = action ? dynamic_cast<ActionModuleGroup<T>*>(action->GetModuleGroup(groupId)) : nullptr;
    // An empty group is treated like a missing one, because OwnerOf reads module 0 of whatever
    // this returns.
    return group && group->ModuleCount() > 0 ? group : nullptr;
}

// Finds one module by id and needs no particular group type, only a module that is a T. Null
// covers a missing action, group or module as well as a module of another kind.
template <class T>
T* ModuleOf(CharacterItemAction* action, int groupId, int moduleId) {
    ActionModuleGroupBase* group = action ? action->GetModuleGroup(groupId) : nullptr;
    return group ? dynamic_cast<T*>(group->GetBaseModuleByID(moduleId)) : nullptr;
}

// The action owning a group's first module, as the kind a stream or context carries.
template <class A, class T>
A* OwnerOf(const ActionModuleGroup<T>& group) {
    // Dereferences the first module without a test, so it may be called only with a group that
    // came out of GroupOf. The result is null when the owning action is not an A.
    return dynamic_cast<A*>(&group.GetModule(0)->GetCharacterItemAction());
}

}  // namespace

// ---- conditions ----

bool NetworkCharacter::IsServerCopy() const {
    // True only on the server, and there only for a character that is not the server's own local
    // player; a host's own character gives false, and so does a character with no network object
    // yet. ReplayItemCall uses it to leave out pickups reported by an owner.
    const Platform::Net::NetworkObject* object = Object();
    return object && object->Runner().IsServer() && !IsLocalPlayer();
}

// A character without a damage target cannot be dead, so it counts as alive and may still equip
// items in SharedEquipUnEquipItem.
bool NetworkCharacter::IsAlive() const {
    const auto* target = GetGameObject().GetComponent<IDamageTarget>();
    return !target || target->IsAlive();
}

// Goes through the item that is active in the slot, so an item that is held but not equipped
// yields null here. CheckOnServer refuses a call on that result, and the replays end quietly on
// it.
CharacterItemAction* NetworkCharacter::AddressedAction(int slotId, int actionId) const {
    CharacterItem* item =
        _inventory && _inventory->IsValidSlot(slotId) ? _inventory->GetActiveCharacterItem(slotId) : nullptr;
    return item ? item->GetItemAction(actionId) : nullptr;
}

void NetworkCharacter::PickupItems() {
    if (_itemsPickedUp) return;
    _itemsPickedUp = true;
}

// ---- inventory: sending ----

void NetworkCharacter::SyncItemIdentifiersToPlayer(PlayerRef player) {
    // The owner is left out because this copy's amounts describe the owner's own items; sending
    // them back would overwrite the owner's inventory.
    if (!_inventory || player == _ownerPlayer) return;
    for (CharacterItem* item : _inventory->GetAllCharacterItems()) {
        // The item itself is sent before the ammunition of its modules: the replay of
        // PickupUsableItemAction looks for the action among the items the receiving copy has, and
        // finds none if the item is not there.
        const ItemIdentifier& identifier = item->GetItemIdentifier();
        Send(Calls::PickupItemIdentifier,
             CallArguments().UInt(identifier.ID()).Int(_inventory->GetItemIdentifierAmount(identifier)).Take(), player);
        if (!item->HasDropObject()) continue;
        for (const auto& action : item->GetAllItemActions()) {
            if (!dynamic_cast<UsableAction*>(action.get())) continue;
            action->ForEachModuleOf<IModuleItemDefinitionConsumer>(
                [&](ActionModule& module, IModuleItemDefinitionConsumer& consumer) {
                    // A module with nothing left, or with no item definition, sends nothing.
                    // Otherwise two numbers travel: with 90 rounds in the inventory and 12 in the
                    // weapon, the amount is 90 and the remaining count is 12, and the replay puts
                    // them in different places.
                    const int remaining = consumer.GetItemDefinitionRemainingCount();
                    const auto definition = consumer.GetItemDefinition();
                    if (remaining <= 0 || !definition) return;
                    const ItemIdentifier ammunition(definition);
                    // The field order is a contract with CheckItemCall and ReplayItemCall, which
                    // read the same sequence: ammunition id, slot, action, group, module,
                    // inventory amount, remaining count. The slot sent is the one the item is for,
                    // even when it is equipped elsewhere, and the replay matches on that slot too.
                    Send(Calls::PickupUsableItemAction,
                         CallArguments()
                             .UInt(ammunition.ID())
                             .Int(item->GetSlotID())
                             .Int(action->ID)
                             .Int(module.GetModuleGroupID())
                             .Int(module.ID)
                             .Int(_inventory->GetItemIdentifierAmount(ammunition))
                             .Int(remaining)
                             .Take(),
                         player);
                });
        }
    }
}

// Tells the player which item is active in each slot. The replay drops an equip of an item the
// receiving inventory lacks, so the calls of SyncItemIdentifiersToPlayer have to take effect
// before these.
void NetworkCharacter::SyncCharacterEquipmentToPlayer(PlayerRef player) {
    if (!_inventory || player == _ownerPlayer || !IsConnected()) return;
    for (int slot = 0; slot < _inventory->SlotCount; ++slot) {
        const CharacterItem* item = _inventory->GetActiveCharacterItem(slot);
        // An empty slot sends nothing, so the receiver is never told here to unequip; an item
        // already active in its copy of that slot stays.
        if (!item) continue;
        Send(Calls::PlayerEquipUnEquipItem,
             CallArguments().UInt(item->GetItemIdentifier().ID()).Int(slot).Bool(true).Take(), player);
    }
}

// ---- item actions: sending ----

void NetworkCharacter::SendModuleCall(const char* call, ActionModule& module, std::vector<std::uint8_t> rest) {
    // Only the owner's copy speaks for the character. A replay on another peer that runs a module
    // which reports back through here therefore sends nothing, and a call cannot echo between
    // peers.
    if (!IsConnected() || !IsLocalPlayer()) return;
    CallArguments args;
    // The head that names a module: slot, action, group, module. A ReloadItem with a full clip
    // from slot 1, action 0, group 2, module 5 becomes 1, 0, 2, 5, true.
    args.Int(SlotOf(module.GetCharacterItem()))
        .Int(module.GetCharacterItemAction().ID)
        .Int(module.GetModuleGroupID())
        .Int(module.ID);
    std::vector<std::uint8_t> bytes = args.Take();
    // `rest` is already encoded, so its bytes are appended as they are, and the receiver reads
    // head and tail with one reader as a single sequence.
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    Send(call, std::move(bytes));
}

// Tests neither the connection nor the local player, so each caller does that before it builds its
// tail. The head matches SendModuleCall's except for the last integer, which is the invoked
// bitmask.
void NetworkCharacter::SendGroupCall(const char* call, CharacterItemAction& itemAction,
                                     ActionModuleGroupBase& moduleGroup, int invokedBitmask,
                                     std::vector<std::uint8_t> rest) {
    CallArguments args;
    args.Int(SlotOf(itemAction.GetCharacterItem())).Int(itemAction.ID).Int(moduleGroup.ID).Int(invokedBitmask);
    std::vector<std::uint8_t> bytes = args.Take();
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    Send(call, std::move(bytes));
}

void NetworkCharacter::InvokeShootableFireEffectModules(CharacterItemAction& itemAction,
                                                        ActionModuleGroupBase& moduleGroup, int invokedBitmask,
                                                        ShootableUseDataStream& data) {
    // FireData is dereferenced for the tail below, so a shot without it is not sent at all.
    if (!IsConnected() || !IsLocalPlayer() || !data.FireData) return;
    SendGroupCall(Calls::InvokeShootableFireEffectModules, itemAction, moduleGroup, invokedBitmask,
                  CallArguments().Vector(data.FireData->FirePoint).Vector(data.FireData->FireDirection).Take());
}

void NetworkCharacter::InvokeShootableDryFireEffectModules(CharacterItemAction& itemAction,
                                                           ActionModuleGroupBase& moduleGroup, int invokedBitmask,
                                                           ShootableUseDataStream& data) {
    // The dry-fire call carries the same tail as the fire call. The receiver runs the same modules
    // for both and tells them apart by the call's name alone.
    if (!IsConnected() || !IsLocalPlayer() || !data.FireData) return;
    SendGroupCall(Calls::InvokeShootableDryFireEffectModules, itemAction, moduleGroup, invokedBitmask,
                  CallArguments().Vector(data.FireData->FirePoint).Vector(data.FireData->FireDirection).Take());
}

void NetworkCharacter::SendImpact(const char* call, CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                  int invokedBitmask, ImpactCallbackContext& context, bool magic) {
    // Without a collision record there is nothing the receiver could rebuild the hit from, so the
    // impact stays local.
    if (!IsConnected() || !IsLocalPlayer() || !context.Collision) return;
    const ImpactCollisionData& collision = *context.Collision;
    // Zero stands for no source character. RebuildImpact then skips the character lookup and looks
    // for the source object without a parent.
    std::uint32_t sourceCharacter = 0;
    if (collision.SourceCharacterLocomotion) {
        GameObject& character = collision.SourceCharacterLocomotion->GetGameObject();
        const auto* binding = character.GetComponent<NetworkObjectComponent>();
        // A source character that exists but has no network object cannot be named to other peers.
        // Sending zero instead would claim that there was no character, so the impact is logged
        // and dropped.
        if (!binding || !binding->Object()) {
            Platform::Log::Debug::LogError(
                magic ? Base::Utils::CompositeFormat::Format("Error: The character {0} must have a NetworkObject "
                                                             "component added.",
                                                             character.GetName())
                      : "Error: The character " + character.GetName() +
                            " must carry a NetworkObject component for its impacts to be sent.");
            return;
        }
        sourceCharacter = binding->Object()->Id();
    }
    // The second half of GetID's result tells whether the object could be named. Source, impacted
    // object and collider must all have a name, because the receiver looks each of them up in its
    // own scene; one failure drops the whole impact.
    const auto source = NetworkSceneObjectUtils::GetID(collision.SourceGameObject);
    if (!source.second) return;
    const auto impact = NetworkSceneObjectUtils::GetID(collision.ImpactGameObject);
    if (!impact.second) return;
    const auto collider =
        NetworkSceneObjectUtils::GetID(collision.ImpactCollider ? &collision.ImpactCollider->GetGameObject() : nullptr);
    if (!collider.second) return;
    // The tail is read in this order by CheckItemCall, CheckOnServer and RebuildImpact, so a field
    // added or moved here has to change in all of them. The ray hit itself is not sent: each
    // receiver casts its own ray from the position and direction.
    SendGroupCall(call, itemAction, moduleGroup, invokedBitmask,
                  CallArguments()
                      .Slot(NetworkEntitySlotId::FromObjectId(collision.SourceID))
                      .Slot(NetworkEntitySlotId::FromNetworkId(sourceCharacter))
                      .Slot(source.first)
                      .Slot(impact.first)
                      .Slot(collider.first)
                      .Vector(collision.ImpactPosition)
                      .Vector(collision.ImpactDirection)
                      .Float(collision.ImpactStrength)
                      .Take());
}

void NetworkCharacter::InvokeShootableImpactModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                                    int invokedBitmask, ImpactCallbackContext& context) {
    SendImpact(Calls::InvokeShootableImpactModules, itemAction, moduleGroup, invokedBitmask, context, false);
}

void NetworkCharacter::StartItemReload(ActionModule& module) { SendModuleCall(Calls::StartItemReload, module, {}); }

void NetworkCharacter::ReloadItem(ActionModule& module, bool fullClip) {
    SendModuleCall(Calls::ReloadItem, module, CallArguments().Bool(fullClip).Take());
}

// Its condition is the local player alone; a peer without a session sends nothing anyway.
void NetworkCharacter::ItemReloadComplete(ActionModule& module, bool success, bool immediateReload) {
    SendModuleCall(Calls::ItemReloadComplete, module, CallArguments().Bool(success).Bool(immediateReload).Take());
}

// The stream's contents are not sent. The receiver takes a stream from its pool and fills in its
// own action before it starts the attack.
void NetworkCharacter::InvokeMeleeAttackModule(ActionModule& module, MeleeUseDataStream&) {
    SendModuleCall(Calls::InvokeMeleeAttackModule, module, {});
}

// The stream is not needed on the other side: the replay calls StartEffects, which takes no
// arguments.
void NetworkCharacter::InvokeMeleeAttackEffectModule(ActionModule& module, MeleeUseDataStream&) {
    SendModuleCall(Calls::InvokeMeleeAttackEffectModules, module, {});
}

void NetworkCharacter::InvokeMeleeImpactModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                                int invokedBitmask, ImpactCallbackContext& context) {
    SendImpact(Calls::InvokeMeleeImpactModules, itemAction, moduleGroup, invokedBitmask, context, false);
}

// Only the addressed group and the bitmask are sent, with an empty tail; the receiver builds its
// own throwable stream around its own action.
void NetworkCharacter::InvokeThrowableEffectModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                                    int invokedBitmask, ThrowableUseDataStream&) {
    if (!IsConnected() || !IsLocalPlayer()) return;
    SendGroupCall(Calls::InvokeThrowableEffectModules, itemAction, moduleGroup, invokedBitmask, {});
}

void NetworkCharacter::EnableThrowableObjectMeshRenderers(ActionModule& module, bool enable) {
    SendModuleCall(Calls::EnableThrowableObjectMeshRenderers, module, CallArguments().Bool(enable).Take());
}

// Start and stop travel as one call with a flag, and the replay picks each module's Start or Stop
// from it.
void NetworkCharacter::InvokeMagicBeginEndModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                                  int invokedBitmask, bool start, MagicUseDataStream&) {
    if (!IsConnected() || !IsLocalPlayer()) return;
    SendGroupCall(Calls::InvokeMagicBeginEndModules, itemAction, moduleGroup, invokedBitmask,
                  CallArguments().Bool(start).Take());
}

void NetworkCharacter::InvokeMagicCastEffectsModules(CharacterItemAction& itemAction,
                                                     ActionModuleGroupBase& moduleGroup, int invokedBitmask,
                                                     CastEffectState state, MagicUseDataStream& data) {
    // CastData is the source of nearly the whole tail, so a cast without it is not sent.
    if (!IsConnected() || !IsLocalPlayer() || !data.CastData) return;
    const MagicCastData& cast = *data.CastData;
    // Sent as it comes, also when the origin names nothing here ({0, 0, -1}).
    const auto origin =
        NetworkSceneObjectUtils::GetID(cast.CastOrigin ? &cast.CastOrigin->GetGameObject() : nullptr).first;
    // The state goes out as a plain integer, and the replay switches on the numbers 0, 1 and 2.
    // Renumbering CastEffectState would change what the other peers run.
    SendGroupCall(Calls::InvokeMagicCastEffectsModules, itemAction, moduleGroup, invokedBitmask,
                  CallArguments()
                      .Int(static_cast<std::int32_t>(state))
                      .UInt(cast.CastID)
                      .Float(cast.StartCastTime)
                      .Slot(origin)
                      .Vector(cast.CastPosition)
                      .Vector(cast.CastNormal)
                      .Vector(cast.Direction)
                      .Vector(cast.CastTargetPosition)
                      .Take());
}

void NetworkCharacter::InvokeMagicImpactModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                                int invokedBitmask, ImpactCallbackContext& context) {
    // The last argument only chooses the wording of the error logged when the source character has
    // no network object; the bytes sent have the same layout as for the other impacts.
    SendImpact(Calls::InvokeMagicImpactModules, itemAction, moduleGroup, invokedBitmask, context, true);
}

void NetworkCharacter::InvokeGenericEffectModule(ActionModule& module) {
    SendModuleCall(Calls::InvokeGenericEffectModule, module, {});
}

void NetworkCharacter::InvokeUseAttributeModifierToggleModule(ActionModule& module, bool on) {
    SendModuleCall(Calls::InvokeUseAttributeModifierToggleModule, module, CallArguments().Bool(on).Take());
}

void NetworkCharacter::PushRigidbody(Platform::Physics::Rigidbody& targetRigidbody, Vector3 force, Vector3 point) {
    if (!IsLocalPlayer()) return;
    GameObject& body = targetRigidbody.GetGameObject();
    // The body is named to other peers by its network id, so a rigidbody without a spawned network
    // object cannot be pushed remotely. That is logged as an error, since the push would otherwise
    // go missing without a trace.
    const auto* binding = body.GetComponent<NetworkObjectComponent>();
    if (!binding || !binding->Object()) {
        Platform::Log::Debug::LogError(Base::Utils::CompositeFormat::Format(
            "Error: The object {0} must have a NetworkObject component added.", body.GetName()));
        return;
    }
    Send(Calls::PushRigidbody, CallArguments().UInt(binding->Object()->Id()).Vector(force).Vector(point).Take());
}

// ---- receiving: checks ----

std::optional<std::string> NetworkCharacter::CheckItemCall(std::string_view call,
                                                           std::span<const std::uint8_t> args) const {
    // Returns the reason for refusing a call, or nullopt when there is none. It looks only at the
    // form and range of the values; whether they fit what the character holds is left to
    // CheckOnServer.
    CallArgumentReader in(args);
    // Without an inventory the count is 0, which leaves -1 as the only slot that passes. With two
    // slots, -1, 0 and 1 pass, while 2 and -2 are refused.
    const int slotCount = _inventory ? _inventory->SlotCount : 0;
    auto slotOk = [slotCount](int slot) { return slot == -1 || (slot >= 0 && slot < slotCount); };
    std::optional<std::string> why;
    // These helpers keep the first reason found. The read sits in the argument, as in
    // `slot(in.Int())`, so it happens even after a reason is set, and the reader stays in step
    // with the layout.
    auto slot = [&](int value) {
        if (!why && !slotOk(value)) why = "slot " + std::to_string(value) + " is neither -1 nor the inventory's";
    };
    auto amount = [&](int value) {
        if (!why && value < 0) why = "an amount below 0";
    };
    auto finite = [&](Vector3 value) {
        if (!why && !Finite(value)) why = "a vector that is not finite";
    };
    auto finiteFloat = [&](float value) {
        if (!why && !std::isfinite(value)) why = "a float that is not finite";
    };
    // Each branch repeats the layout its sender writes, field by field. Values that are read and
    // ignored still have to be read, or the following fields and the final test of the whole
    // payload would be off.
    if (call == Calls::PickupItemIdentifier) {
        in.UInt();
        amount(in.Int());
    } else if (call == Calls::PickupUsableItemAction) {
        in.UInt();
        slot(in.Int());
        in.Int();
        in.Int();
        in.Int();
        amount(in.Int());
        amount(in.Int());
    } else if (call == Calls::EquipUnequipItem || call == Calls::PlayerEquipUnEquipItem) {
        in.UInt();
        slot(in.Int());
        in.Bool();
    } else if (call == Calls::ItemIdentifierPickup) {
        in.UInt();
        slot(in.Int());
        amount(in.Int());
        in.Bool();
        in.Bool();
    } else if (call == Calls::RemoveItemIdentifierAmount) {
        in.UInt();
        slot(in.Int());
        amount(in.Int());
        in.Bool();
        in.Bool();
        in.Bool();
    } else if (IsModuleCall(call) || IsGroupCall(call)) {
        // Module and group calls share this head: slot, action, group, and module id or bitmask.
        // Only the slot has a range to test here; the other three are lookups that come back null
        // on the receiving side when they match nothing.
        slot(in.Int());
        in.Int();
        in.Int();
        in.Int();
        if (call == Calls::ReloadItem || call == Calls::EnableThrowableObjectMeshRenderers ||
            call == Calls::InvokeUseAttributeModifierToggleModule || call == Calls::InvokeMagicBeginEndModules) {
            in.Bool();
        } else if (call == Calls::ItemReloadComplete) {
            in.Bool();
            in.Bool();
        } else if (call == Calls::InvokeShootableFireEffectModules ||
                   call == Calls::InvokeShootableDryFireEffectModules) {
            finite(in.Vector());
            finite(in.Vector());
        } else if (IsImpactCall(call)) {
            // The slot ids are only decoded here. Whether they name anything is known once
            // RebuildImpact looks them up in the scene.
            for (int i = 0; i < 5; ++i) in.Slot();
            finite(in.Vector());
            finite(in.Vector());
            finiteFloat(in.Float());
        } else if (call == Calls::InvokeMagicCastEffectsModules) {
            const std::int32_t state = in.Int();
            // The bound is that of a 16-bit signed integer: 40000 is refused, while 3 passes and
            // then does nothing, since the replay acts on 0, 1 and 2 alone.
            if (!why && (state < std::numeric_limits<std::int16_t>::min() ||
                         state > std::numeric_limits<std::int16_t>::max())) {
                why = "a cast state beyond 16 bits";
            }
            in.UInt();
            finiteFloat(in.Float());
            in.Slot();
            for (int i = 0; i < 4; ++i) finite(in.Vector());
        }
    } else {
        // A call without a layout above, such as LoadDefaultLoadout, gets no verdict here, and its
        // arguments are not looked at.
        return std::nullopt;
    }
    // Tested after all fields have been read, and ahead of any reason found on the way: when the
    // payload does not decode, the values that gave the reason mean nothing.
    if (!in.Whole()) return "its arguments do not decode";
    return why;
}

// Compares a call with the server's own copy of the character and returns a reason for refusing
// it, or nullopt. It covers equips, module and group calls, and, more strictly, impacts.
std::optional<std::string> NetworkCharacter::CheckOnServer(std::string_view call, std::span<const std::uint8_t> args) {
    CallArgumentReader in(args);
    if (call == Calls::EquipUnequipItem || call == Calls::PlayerEquipUnEquipItem) {
        const ItemIdentifier* identifier = Resolve(in.UInt());
        const int slot = in.Int();
        const bool equip = in.Bool();
        // Only an equip has to match what the copy holds. An unequip of an unknown item passes,
        // because SharedEquipUnEquipItem finds no item for it and returns.
        if (equip && (!identifier || !_inventory || !_inventory->GetCharacterItem(*identifier, slot) ||
                      _inventory->GetItemIdentifierAmount(*identifier) <= 0)) {
            return "an equip of an item its copy does not hold";
        }
        return std::nullopt;
    }
    if (!IsModuleCall(call) && !IsGroupCall(call)) return std::nullopt;
    const int slot = in.Int();
    const int action = in.Int();
    // Group id and module id or bitmask are skipped unread; the reader has to pass them to reach
    // an impact's slot ids.
    in.Int();
    in.Int();
    if (!AddressedAction(slot, action)) return "an action of an item its copy does not hold";
    if (!IsImpactCall(call)) return std::nullopt;
    in.Slot();
    const NetworkEntitySlotId sourceCharacter = in.Slot();
    const Platform::Net::NetworkObject* object = Object();
    // The source character has to be this very character, so an impact that names another one, or
    // none, is refused.
    if (!object || sourceCharacter.NetworkObjectId != object->Id()) {
        return "an impact in another character's name";
    }
    const float range = _settings->MaxImpactRange;
    const Vector3 at = GetTransform().GetPosition();
    // RebuildImpact reads the tail from its first slot id, which `in` has already passed. A second
    // reader starts over and skips the four integers of the head.
    CallArgumentReader again(args);
    for (int i = 0; i < 4; ++i) again.Int();
    // Borrowed for its collision record alone, which RebuildImpact needs as an output; no module
    // is run with this context.
    auto pooled = ItemObjectPool::Current().Get<ImpactCallbackContext>();
    in.Slot();
    in.Slot();
    in.Slot();
    const Vector3 position = in.Vector();
    // Measured from where the server's copy of the character stands. With a range of 50, a point
    // 51 units away is refused before any ray is cast.
    if (Vector3::Distance(position, at) > range) return "an impact point beyond " + std::to_string(range) + " units";
    // The rebuilt hit is measured as well, because it can lie away from the point sent: the second
    // cast starts at the collider's own position. A rebuild that fails refuses nothing here, since
    // ReplayImpact stops by itself in that case.
    if (RebuildImpact(again, *pooled->Collision) && Vector3::Distance(pooled->Collision->Hit.point, at) > range) {
        return "a rebuilt hit beyond " + std::to_string(range) + " units";
    }
    return std::nullopt;
}

// ---- receiving: replays ----

void NetworkCharacter::SharedEquipUnEquipItem(std::uint32_t itemIdentifierId, int slotId, bool equip) {
    if (equip) {
        // A dead character takes up nothing new, but the test sits inside the equip branch so that
        // an unequip still goes through after death.
        if (!IsAlive()) return;
        PickupItems();
    }
    const ItemIdentifier* identifier = Resolve(itemIdentifierId);
    CharacterItem* item = identifier && _inventory ? _inventory->GetCharacterItem(*identifier, slotId) : nullptr;
    if (!item) return;
    auto& events = CharacterEvents::Of(GetGameObject());
    if (!equip) {
        // Sent before the inventory is changed, so listeners run ahead of the unequip itself.
        events.Execute<CharacterItem*, int>("OnAbilityUnequipItemComplete", item, slotId);
        _inventory->UnequipItem(*identifier, slotId);
        return;
    }
    // An equip of the item that is already active does nothing, so a repeated call, such as one
    // from the late joiner's sync, raises no second event and starts no second equip.
    if (_inventory->GetActiveCharacterItem(slotId) == item) return;
    // Listeners hear of the coming equip before the inventory carries it out.
    events.Execute<CharacterItem*, int>("OnAbilityWillEquipItem", item, slotId);
    _inventory->EquipItem(*identifier, slotId, true);
}

void NetworkCharacter::ReplayPush(std::uint32_t bodyId, Vector3 force, Vector3 point) {
    const Platform::Net::NetworkObject* object = Object();
    // Each step of the lookup may come back empty: no object yet, an id this peer does not know,
    // no binding, no rigidbody. The push then has nothing to act on and is dropped.
    Platform::Net::NetworkObject* target = object ? object->Runner().FindObject(bodyId) : nullptr;
    NetworkObjectComponent* binding = target ? NetworkObjectComponent::Of(*target) : nullptr;
    auto* body = binding ? binding->GetGameObject().GetComponent<Platform::Physics::Rigidbody>() : nullptr;
    if (!body) return;
    // A negative setting counts as 0, which turns every push into none. Otherwise a longer force
    // keeps its direction and is cut to the cap: with a cap of 5, (6, 8, 0) has length 10 and
    // becomes (3, 4, 0).
    const float cap = std::max(0.0f, _settings->MaxPushVelocityChange);
    if (force.Magnitude() > cap) force = force.Normalized() * cap;
    // Applied as a change of velocity, so the cap above limits velocity whatever the body's mass.
    body->AddForceAtPosition(force, point, Platform::Physics::ForceMode::VelocityChange);
}

void NetworkCharacter::ReplayItemCall(std::string_view call, std::span<const std::uint8_t> args) {
    CallArgumentReader in(args);
    // The two calls without arguments come before the inventory test further down. The snap event
    // after the loadout is raised even when the character has no inventory.
    if (call == Calls::LoadDefaultLoadout) {
        if (_inventory) _inventory->LoadDefaultLoadout();
        CharacterEvents::Of(GetGameObject()).Execute<bool>("OnCharacterSnapAnimator", false);
        return;
    }
    if (call == Calls::RemoveAllItems) {
        if (_inventory) _inventory->RemoveAllItems(true);
        return;
    }
    if (call == Calls::EquipUnequipItem || call == Calls::PlayerEquipUnEquipItem) {
        // Read into locals first: C++ leaves the order in which arguments are evaluated open, so
        // only one read may stand inside the call.
        const std::uint32_t id = in.UInt();
        const int slot = in.Int();
        SharedEquipUnEquipItem(id, slot, in.Bool());
        return;
    }
    // From here on the branches use the inventory without testing it again.
    if (!_inventory) return;
    if (call == Calls::PickupItemIdentifier) {
        const ItemIdentifier* identifier = Resolve(in.UInt());
        const int amount = in.Int();
        // The owner's catch-up: what it holds, never added to what this copy has.
        if (identifier) _inventory->SetItemIdentifierAmount(*identifier, -1, amount, true);
    } else if (call == Calls::PickupUsableItemAction) {
        const ItemIdentifier* identifier = Resolve(in.UInt());
        const int slot = in.Int();
        const int actionId = in.Int();
        const int groupId = in.Int();
        const int moduleId = in.Int();
        const int moduleAmount = in.Int();
        const int remaining = in.Int();
        CharacterItem* item = identifier ? _inventory->GetCharacterItem(*identifier, slot) : nullptr;
        if (!identifier) return;
        // The ammunition's identifier names the rounds; the item is the one in the slot.
        item = _inventory->GetActiveCharacterItem(slot) ? _inventory->GetActiveCharacterItem(slot) : item;
        CharacterItemAction* action = nullptr;
        // An item matches by the slot it is equipped in or by the slot it is for. An item meant
        // for slot 0 but equipped in slot 1 is thus found under either number. The search goes on
        // past a matching item that has no action with this id.
        for (CharacterItem* candidate : _inventory->GetAllCharacterItems()) {
            if (SlotOf(*candidate) == slot || candidate->GetSlotID() == slot) {
                action = candidate->GetItemAction(actionId);
                if (action) break;
            }
        }
        // The cast of a null pointer is null, so this also covers a search that found no action.
        // It repeats the sender's own filter, which takes ammunition from usable actions only.
        if (!dynamic_cast<UsableAction*>(action)) return;
        // Each flag limits its pass to the first module with the right group and module id. There
        // are two, because one module can be both a consumer and a clip and must then be served in
        // both passes.
        bool consumerSet = false;
        bool clipSet = false;
        action->ForEachModuleOf<IModuleItemDefinitionConsumer>(
            [&](ActionModule& module, IModuleItemDefinitionConsumer& consumer) {
                if (consumerSet || module.GetModuleGroupID() != groupId || module.ID != moduleId) return;
                consumerSet = true;
                // The inventory total is set only when this copy's module has a definition to
                // count under, whereas the remaining count is set either way.
                if (const auto definition = consumer.GetItemDefinition()) {
                    _inventory->SetItemIdentifierAmount(ItemIdentifier(definition), -1, moduleAmount, false);
                }
                consumer.SetItemDefinitionRemainingCount(remaining);
            });
        // The clip takes the same remaining count as the consumer. With 90 in the inventory and 12
        // in the weapon, the inventory gets 90 while consumer and clip get 12.
        action->ForEachModuleOf<IModuleClip>([&](ActionModule& module, IModuleClip& clip) {
            if (clipSet || module.GetModuleGroupID() != groupId || module.ID != moduleId) return;
            clipSet = true;
            clip.SetClipRemaining(remaining);
        });
    } else if (call == Calls::ItemIdentifierPickup) {
        const ItemIdentifier* identifier = Resolve(in.UInt());
        const int slot = in.Int();
        const int amount = in.Int();
        const bool immediate = in.Bool();
        const bool forceEquip = in.Bool();
        // The server's copy holds only what it saw come: an owner's word adds nothing there.
        if (!identifier || IsServerCopy()) return;
        _inventory->PickupItem(*identifier, slot, amount, immediate, forceEquip, true,
                               _inventory->SpawnCharacterItemsOnPickup);
    } else if (call == Calls::RemoveItemIdentifierAmount) {
        const ItemIdentifier* identifier = Resolve(in.UInt());
        const int slot = in.Int();
        const int amount = in.Int();
        const bool drop = in.Bool();
        const bool removeItem = in.Bool();
        const bool destroyItem = in.Bool();
        if (identifier)
            _inventory->RemoveItemIdentifierAmount(*identifier, slot, amount, drop, removeItem, destroyItem);
    } else if (IsImpactCall(call)) {
        // Handed over with the untouched arguments, as ReplayImpact reads the head again itself.
        // This test has to come before the next one, because impact calls are group calls too.
        ReplayImpact(call, args);
    } else if (IsModuleCall(call) || IsGroupCall(call)) {
        const int slot = in.Int();
        const int actionId = in.Int();
        const int groupId = in.Int();
        // Holds a module id for a module call and the invoked bitmask for a group call; each
        // branch below passes it to ModuleOf or ForEachInvoked accordingly.
        const int moduleOrMask = in.Int();
        CharacterItemAction* action = AddressedAction(slot, actionId);
        if (!action) return;
        auto& pool = ItemObjectPool::Current();
        if (call == Calls::InvokeShootableFireEffectModules || call == Calls::InvokeShootableDryFireEffectModules) {
            auto* group = GroupOf<ShootableFireEffectModule>(action, groupId);
            if (!group) return;
            auto stream = pool.Get<ShootableUseDataStream>();
            stream->ItemAction = action;
            // Null when the group's owner is not a shootable action; ItemAction above still
            // carries the action in its general form.
            stream->Action = OwnerOf<ShootableAction>(*group);
            // Two statements keep the reads in the order sent: first the point, then the
            // direction.
            stream->FireData->FirePoint = in.Vector();
            stream->FireData->FireDirection = in.Vector();
            const bool dry = call == Calls::InvokeShootableDryFireEffectModules;
            group->ForEachInvoked(moduleOrMask, [&](ShootableFireEffectModule& m) { m.InvokeEffects(dry, *stream); });
        } else if (call == Calls::StartItemReload || call == Calls::ReloadItem || call == Calls::ItemReloadComplete) {
            auto* reloader = ModuleOf<ShootableReloaderModule>(action, groupId, moduleOrMask);
            if (!reloader) return;
            if (call == Calls::StartItemReload) {
                reloader->StartItemReload();
            } else if (call == Calls::ReloadItem) {
                reloader->ReloadItem(in.Bool());
            } else {
                // Read ahead of the call for the same reason as in the equip branch: two reads in
                // one argument list could swap success and immediate reload.
                const bool success = in.Bool();
                reloader->ItemReloadComplete(success, in.Bool());
            }
        } else if (call == Calls::InvokeMeleeAttackModule) {
            auto* attack = ModuleOf<MeleeAttackModule>(action, groupId, moduleOrMask);
            if (!attack) return;
            auto stream = pool.Get<MeleeUseDataStream>();
            stream->ItemAction = action;
            stream->Action = dynamic_cast<MeleeAction*>(action);
            attack->AttackStart(*stream);
        } else if (call == Calls::InvokeMeleeAttackEffectModules) {
            if (auto* effect = ModuleOf<MeleeAttackEffectModule>(action, groupId, moduleOrMask)) effect->StartEffects();
        } else if (call == Calls::InvokeThrowableEffectModules) {
            auto* group = GroupOf<ThrowableThrowEffectModule>(action, groupId);
            if (!group) return;
            auto stream = pool.Get<ThrowableUseDataStream>();
            stream->ItemAction = action;
            stream->Action = OwnerOf<ThrowableAction>(*group);
            group->ForEachInvoked(moduleOrMask, [&](ThrowableThrowEffectModule& m) { m.InvokeEffect(*stream); });
        } else if (call == Calls::EnableThrowableObjectMeshRenderers) {
            auto* spawn = ModuleOf<ThrowableObjectSpawnModule>(action, groupId, moduleOrMask);
            const bool enable = in.Bool();
            if (spawn) spawn->EnableObjectMeshRenderers(enable);
        } else if (call == Calls::InvokeMagicBeginEndModules) {
            auto* group = GroupOf<MagicStartStopModule>(action, groupId);
            // Read before the group test, so that the reading order does not depend on what this
            // copy holds.
            const bool start = in.Bool();
            if (!group) return;
            auto stream = pool.Get<MagicUseDataStream>();
            stream->ItemAction = action;
            stream->Action = OwnerOf<MagicAction>(*group);
            group->ForEachInvoked(moduleOrMask, [&](MagicStartStopModule& m) {
                if (start) {
                    m.Start(*stream);
                } else {
                    m.Stop(*stream);
                }
            });
        } else if (call == Calls::InvokeMagicCastEffectsModules) {
            auto* group = GroupOf<MagicCastEffectModule>(action, groupId);
            if (!group) return;
            const std::int32_t state = in.Int();
            auto stream = pool.Get<MagicUseDataStream>();
            stream->ItemAction = action;
            stream->Action = OwnerOf<MagicAction>(*group);
            MagicCastData& cast = *stream->CastData;
            cast.CastID = in.UInt();
            cast.StartCastTime = in.Float();
            const NetworkEntitySlotId origin = in.Slot();
            cast.CastPosition = in.Vector();
            cast.CastNormal = in.Vector();
            cast.Direction = in.Vector();
            cast.CastTargetPosition = in.Vector();
            // The origin arrives as a scene id and is turned into the transform of this peer's own
            // object; with no network object there is no runner to look it up through.
            if (Platform::Net::NetworkObject* object = Object()) {
                if (GameObject* found =
                        NetworkSceneObjectUtils::Of(object->Runner()).RetrieveSceneObject(nullptr, origin)) {
                    cast.CastOrigin = &found->GetTransform();
                }
            }
            group->ForEachInvoked(moduleOrMask, [&](MagicCastEffectModule& m) {
                // 0 starts, 1 updates and 2 stops the cast; any other number does nothing.
                // StopCast takes no stream, so the cast data read above plays no part in it.
                switch (state) {
                    case 0:
                        m.StartCast(*stream);
                        break;
                    case 1:
                        m.OnCastUpdate(*stream);
                        break;
                    case 2:
                        m.StopCast();
                        break;
                    default:
                        break;
                }
            });
        } else if (call == Calls::InvokeGenericEffectModule) {
            if (auto* effect = ModuleOf<GenericItemEffectModule>(action, groupId, moduleOrMask))
                effect->InvokeEffects();
        } else if (call == Calls::InvokeUseAttributeModifierToggleModule) {
            auto* toggle = ModuleOf<AttributeModifierToggleModule>(action, groupId, moduleOrMask);
            const bool on = in.Bool();
            if (toggle) toggle->ToggleGameObjects(on);
        }
    }
}

// Inputs: the call's slot ids, point, direction and strength; output: the collision filled
// from this copy's own objects and a ray cast against the impact collider alone, or false
// (nothing filled that counts) when any of them is missing or both casts miss.
bool NetworkCharacter::RebuildImpact(CallArgumentReader& in, ImpactCollisionData& collision) const {
    // All fields are read up front in the order SendImpact wrote them. The reader must stand on
    // the first slot id, just past the four integers of the head.
    const NetworkEntitySlotId sourceId = in.Slot();
    const NetworkEntitySlotId sourceCharacterId = in.Slot();
    const NetworkEntitySlotId sourceObjectId = in.Slot();
    const NetworkEntitySlotId impactObjectId = in.Slot();
    const NetworkEntitySlotId colliderId = in.Slot();
    const Vector3 position = in.Vector();
    const Vector3 received = in.Vector();
    const float strength = in.Float();
    const Platform::Net::NetworkObject* object = Object();
    if (!object) return false;
    NetworkSceneObjectUtils& scene = NetworkSceneObjectUtils::Of(object->Runner());
    CharacterLocomotion* sourceCharacter = nullptr;
    // Zero means that the sender had no source character. A character that is named but not found
    // also leaves the pointer null, and the rebuild goes on without a parent.
    if (sourceCharacterId.NetworkObjectId != 0) {
        if (Platform::Net::NetworkObject* found = object->Runner().FindObject(sourceCharacterId.NetworkObjectId)) {
            if (NetworkObjectComponent* binding = NetworkObjectComponent::Of(*found)) {
                sourceCharacter = binding->GetGameObject().GetComponent<CharacterLocomotion>();
            }
        }
    }
    // The source object is looked up with the source character as its parent, while the impacted
    // object and the collider are looked up without one.
    GameObject* parent = sourceCharacter ? &sourceCharacter->GetGameObject() : nullptr;
    GameObject* sourceObject = scene.RetrieveSceneObject(parent, sourceObjectId);
    if (!sourceObject) return false;
    GameObject* impactObject = scene.RetrieveSceneObject(nullptr, impactObjectId);
    if (!impactObject) return false;
    GameObject* colliderObject = scene.RetrieveSceneObject(nullptr, colliderId);
    if (!colliderObject) {
        // When the collider's id finds nothing here, the impacted object's own collider stands in
        // for it, so the hit can still be rebuilt as long as that object has one.
        auto* fallback = impactObject->GetComponent<Platform::Physics::Collider>();
        if (!fallback) return false;
        colliderObject = &fallback->GetGameObject();
    }
    auto* collider = colliderObject->GetComponent<Platform::Physics::Collider>();
    if (!collider) return false;
    const float length = received.Magnitude();
    // The direction is scaled to length 1, because the casts step back by exactly one direction:
    // (0, 0, 2) becomes (0, 0, 1). A length of 0.00001 or less gives the zero vector instead of a
    // division by almost nothing.
    const Vector3 direction = length > MinimumImpactDirection ? received * (1.0f / length) : Vector3{};
    // A ray of no direction hits nothing.
    auto* world = Platform::Physics::PhysicsWorld::TryCurrent();
    if (!world || direction.SqrMagnitude() == 0.0f) return false;
    auto castAt = [&](Vector3 from, float distance) -> std::optional<Platform::Physics::RaycastHit> {
        // Every collider along the ray is gathered, triggers included, and all but the impact
        // collider are passed over. An object standing in front of it on this peer therefore does
        // not hide the hit.
        for (const auto& hit : world->RaycastAll(from, direction, distance, Platform::Physics::Layers::AllLayers,
                                                 Platform::Physics::QueryTriggerInteraction::Collide)) {
            if (hit.collider == collider) return hit;
        }
        return std::nullopt;
    };
    // Starting a unit back puts the origin in front of the surface. For a point at z = 5 and a
    // direction of +z, the ray runs from z = 4 to z = 7.
    auto hit = castAt(position - direction, ImpactFirstCastDistance);
    // Tried when the collider is no longer at the received point on this peer, for example because
    // it moved. It aims through the collider's own position: at z = 20 with direction +z, the ray
    // runs from z = 19 to z = 29.
    if (!hit) hit = castAt(collider->GetTransform().GetPosition() - direction, ImpactSecondCastDistance);
    if (!hit) return false;
    // Nothing is written to the collision before this line, so a false return leaves the caller's
    // record as it was.
    collision.Hit = *hit;
    collision.SourceID = sourceId.ObjectId;
    collision.SourceCharacterLocomotion = sourceCharacter;
    collision.SourceGameObject = sourceObject;
    collision.ImpactGameObject = impactObject;
    collision.ImpactCollider = collider;
    // Keeps the point the sender reported, while Hit holds the result of this peer's own cast; the
    // two can differ. The direction stored next is the normalised one.
    collision.ImpactPosition = position;
    collision.ImpactDirection = direction;
    collision.ImpactStrength = strength;
    return true;
}

void NetworkCharacter::ReplayImpact(std::string_view call, std::span<const std::uint8_t> args) {
    // After the four integers of the head the reader stands on the first slot id, which is where
    // RebuildImpact takes over.
    CallArgumentReader in(args);
    const int slot = in.Int();
    const int actionId = in.Int();
    const int groupId = in.Int();
    const std::int32_t mask = in.Int();
    CharacterItemAction* action = AddressedAction(slot, actionId);
    if (!action) return;
    auto& pool = ItemObjectPool::Current();
    if (call == Calls::InvokeShootableImpactModules) {
        // The group is looked up before the rebuild, so a call that has no module to run costs no
        // scene lookups and no ray casts.
        auto* group = GroupOf<ShootableImpactModule>(action, groupId);
        if (!group) return;
        auto context = pool.Get<ShootableImpactCallbackContext>();
        // A failed rebuild ends the replay before any module sees the context, so no effect plays
        // for a hit this peer cannot place.
        if (!RebuildImpact(in, *context->Collision)) return;
        // The action is not part of the impact's tail, so RebuildImpact leaves it alone; it is
        // filled in here from this copy's own item.
        context->Collision->SourceItemAction = action;
        context->ItemAction = action;
        context->Action = OwnerOf<ShootableAction>(*group);
        group->ForEachInvoked(mask, [&](ShootableImpactModule& m) { m.OnImpact(*context); });
    } else if (call == Calls::InvokeMeleeImpactModules) {
        auto* group = GroupOf<MeleeImpactModule>(action, groupId);
        if (!group) return;
        auto context = pool.Get<MeleeImpactCallbackContext>();
        // Same order as for a shot: rebuild first, then the action, then the modules picked by the
        // bitmask. Only the context type and the kind of owning action differ.
        if (!RebuildImpact(in, *context->Collision)) return;
        context->Collision->SourceItemAction = action;
        context->ItemAction = action;
        context->Action = OwnerOf<MeleeAction>(*group);
        group->ForEachInvoked(mask, [&](MeleeImpactModule& m) { m.OnImpact(*context); });
    } else {
        // Reached by every impact call that is neither shootable nor melee, which for the calls
        // IsImpactCall lists leaves the magic one.
        auto* group = GroupOf<MagicImpactModule>(action, groupId);
        if (!group) return;
        auto context = pool.Get<ImpactCallbackContext>();
        if (!RebuildImpact(in, *context->Collision)) return;
        // A spell's hit names its action as its source here too, as it does on the owner's
        // copy; only the plain context carries no action of its own.
        context->Collision->SourceItemAction = action;
        group->ForEachInvoked(mask, [&](MagicImpactModule& m) { m.OnImpact(*context); });
    }
}

}  // namespace Game::Multiplayer
