/*
 * Declares the character's remote calls with their argument types, and packs and unpacks the
 * compound values among them. A sender fills CallArguments in the declared order, and the receiver
 * reads the same order back through CallArgumentReader. The declaration, the writer and the reader
 * therefore have to change together.
 */
#include "game/multiplayer/Character/NetworkCharacterCalls.h"

namespace Game::Multiplayer {

using Platform::Net::NetworkRpcInfo;
using Platform::Net::RpcArgument;
using Platform::Net::RpcSources;
using Platform::Net::RpcTargets;

namespace {

using Arguments = std::vector<RpcArgument>;

// Flattens the parts in order, so shared groups can be combined with a call's own arguments.
Arguments Join(std::initializer_list<Arguments> parts) {
    Arguments joined;
    for (const Arguments& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// One slot id as three 32-bit values, matching the 12 bytes it takes on the wire.
const Arguments Slot{RpcArgument::UInt32, RpcArgument::UInt32, RpcArgument::Int32};
// slotID, actionID, moduleGroupID and invokedBitmask, or moduleID in place of the mask.
const Arguments Address{RpcArgument::Int32, RpcArgument::Int32, RpcArgument::Int32, RpcArgument::Int32};
// Comes to 22 arguments: 4 for the address, 15 for five slots, then two vectors and a float, 104
// bytes in all. It must stay below Address and Slot, since constants in one file are initialized
// in order and Join copies them.
const Arguments Impact =
    Join({Address, Slot, Slot, Slot, Slot, Slot, {RpcArgument::Vector3, RpcArgument::Vector3, RpcArgument::Float}});

// Calls go to all peers unless a target is given; the three declared with RpcTargets::Player go to
// one player.
NetworkRpcInfo Call(const char* name, Arguments arguments, RpcTargets targets = RpcTargets::All) {
    NetworkRpcInfo call{name, RpcSources::InputAuthority, targets, false, std::move(arguments)};
    call.ReachesEveryCopy = true;
    return call;
}

}  // namespace

// Position decides the wire number: LoadDefaultLoadout is 1 and ExecuteBoolEvent is 32. Inserting
// or moving an entry renumbers those after it, so peers must share the same list.
std::vector<NetworkRpcInfo> NetworkCharacterCalls::Declarations() {
    const RpcArgument I = RpcArgument::Int32;
    const RpcArgument U = RpcArgument::UInt32;
    const RpcArgument B = RpcArgument::Bool;
    const RpcArgument V = RpcArgument::Vector3;
    const RpcArgument F = RpcArgument::Float;
    return {
        Call(LoadDefaultLoadout, {}),
        Call(PickupItemIdentifier, {U, I}, RpcTargets::Player),
        Call(PickupUsableItemAction, {U, I, I, I, I, I, I}, RpcTargets::Player),
        Call(EquipUnequipItem, {U, I, B}),
        Call(PlayerEquipUnEquipItem, {U, I, B}, RpcTargets::Player),
        Call(ItemIdentifierPickup, {U, I, I, B, B}),
        Call(RemoveItemIdentifierAmount, {U, I, I, B, B, B}),
        Call(RemoveAllItems, {}),
        Call(InvokeShootableFireEffectModules, Join({Address, {V, V}})),
        Call(InvokeShootableDryFireEffectModules, Join({Address, {V, V}})),
        Call(InvokeShootableImpactModules, Impact),
        Call(StartItemReload, Address),
        Call(ReloadItem, Join({Address, {B}})),
        Call(ItemReloadComplete, Join({Address, {B, B}})),
        Call(InvokeMeleeAttackModule, Address),
        Call(InvokeMeleeAttackEffectModules, Address),
        Call(InvokeMeleeImpactModules, Impact),
        Call(InvokeThrowableEffectModules, Address),
        Call(EnableThrowableObjectMeshRenderers, Join({Address, {B}})),
        Call(InvokeMagicBeginEndModules, Join({Address, {B}})),
        Call(InvokeMagicCastEffectsModules, Join({Address, {I, U, F}, Slot, {V, V, V, V}})),
        Call(InvokeMagicImpactModules, Impact),
        Call(InvokeGenericEffectModule, Address),
        Call(InvokeUseAttributeModifierToggleModule, Join({Address, {B}})),
        Call(PushRigidbody, {U, V, V}),
        Call(SetRotation, {RpcArgument::Quaternion, B}),
        Call(SetPosition, {V, B}),
        Call(ResetRotationPosition, {}),
        Call(SetPositionAndRotation, {V, RpcArgument::Quaternion, B, B}),
        Call(ChangeModels, {I}),
        Call(SetActive, {B, B}),
        Call(ExecuteBoolEvent, {RpcArgument::Text, B}),
    };
}

CallArguments& CallArguments::Vector(Platform::Engine::Vector3 value) {
    _writer.F32(value.x);
    _writer.F32(value.y);
    _writer.F32(value.z);
    return *this;
}

// The order is x, y, z, w, with w last, as Rotation() in the reader expects.
CallArguments& CallArguments::Rotation(Platform::Engine::Quaternion value) {
    _writer.F32(value.x);
    _writer.F32(value.y);
    _writer.F32(value.z);
    _writer.F32(value.w);
    return *this;
}

// Each component is read in its own statement because the reads consume bytes in sequence; as
// arguments of one function call, their order would be unspecified. Callers check Whole() before
// relying on the result.
Platform::Engine::Vector3 CallArgumentReader::Vector() {
    Platform::Engine::Vector3 value;
    value.x = _reader.F32();
    value.y = _reader.F32();
    value.z = _reader.F32();
    return value;
}

Platform::Engine::Quaternion CallArgumentReader::Rotation() {
    Platform::Engine::Quaternion value;
    value.x = _reader.F32();
    value.y = _reader.F32();
    value.z = _reader.F32();
    value.w = _reader.F32();
    return value;
}

}  // namespace Game::Multiplayer
