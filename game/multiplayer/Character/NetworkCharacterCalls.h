#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkObject.h"
#include "game/multiplayer/api/Character/NetworkEntitySlotId.h"

namespace Game::Multiplayer {

// The replicated character's remote calls, numbered on the wire in this order (from 1).
// Each goes from the character's input authority to the peers named; none runs on its
// sender. A targeted call's player travels in the layer's target field.
namespace NetworkCharacterCalls {

inline constexpr const char* LoadDefaultLoadout = "RPC_LoadDefaultLoadout";
inline constexpr const char* PickupItemIdentifier = "RPC_PickupItemIdentifier";
inline constexpr const char* PickupUsableItemAction = "RPC_PickupUsableItemAction";
inline constexpr const char* EquipUnequipItem = "RPC_EquipUnequipItem";
inline constexpr const char* PlayerEquipUnEquipItem = "RPC_PlayerEquipUnEquipItem";
inline constexpr const char* ItemIdentifierPickup = "RPC_ItemIdentifierPickup";
inline constexpr const char* RemoveItemIdentifierAmount = "RPC_RemoveItemIdentifierAmount";
inline constexpr const char* RemoveAllItems = "RPC_RemoveAllItems";
inline constexpr const char* InvokeShootableFireEffectModules = "RPC_InvokeShootableFireEffectModules";
inline constexpr const char* InvokeShootableDryFireEffectModules = "RPC_InvokeShootableDryFireEffectModules";
inline constexpr const char* InvokeShootableImpactModules = "RPC_InvokeShootableImpactModules";
inline constexpr const char* StartItemReload = "RPC_StartItemReload";
inline constexpr const char* ReloadItem = "RPC_ReloadItem";
inline constexpr const char* ItemReloadComplete = "RPC_ItemReloadComplete";
inline constexpr const char* InvokeMeleeAttackModule = "RPC_InvokeMeleeAttackModule";
inline constexpr const char* InvokeMeleeAttackEffectModules = "RPC_InvokeMeleeAttackEffectModules";
inline constexpr const char* InvokeMeleeImpactModules = "RPC_InvokeMeleeImpactModules";
inline constexpr const char* InvokeThrowableEffectModules = "RPC_InvokeThrowableEffectModules";
inline constexpr const char* EnableThrowableObjectMeshRenderers = "RPC_EnableThrowableObjectMeshRenderers";
inline constexpr const char* InvokeMagicBeginEndModules = "RPC_InvokeMagicBeginEndModules";
inline constexpr const char* InvokeMagicCastEffectsModules = "RPC_InvokeMagicCastEffectsModules";
inline constexpr const char* InvokeMagicImpactModules = "RPC_InvokeMagicImpactModules";
inline constexpr const char* InvokeGenericEffectModule = "RPC_InvokeGenericEffectModule";
inline constexpr const char* InvokeUseAttributeModifierToggleModule = "RPC_InvokeUseAttributeModifierToggleModule";
inline constexpr const char* PushRigidbody = "RPC_PushRigidbody";
inline constexpr const char* SetRotation = "RPC_SetRotation";
inline constexpr const char* SetPosition = "RPC_SetPosition";
inline constexpr const char* ResetRotationPosition = "RPC_ResetRotationPosition";
inline constexpr const char* SetPositionAndRotation = "RPC_SetPositionAndRotation";
inline constexpr const char* ChangeModels = "RPC_ChangeModels";
inline constexpr const char* SetActive = "RPC_SetActive";
inline constexpr const char* ExecuteBoolEvent = "RPC_ExecuteBoolEvent";

// The 32 calls in their order, each with its arguments declared, so the server refuses a
// call that does not decode as declared to the last byte; each reaches every peer's copy
// of the character, in interest or not.
std::vector<Platform::Net::NetworkRpcInfo> Declarations();

}  // namespace NetworkCharacterCalls

// Writes one call's arguments as declared: booleans as 32-bit integers (0 or 1), vectors
// as three floats, rotations as four, text as a u32 length and UTF-8, slot ids as 12
// bytes, all little-endian.
class CallArguments {
public:
    CallArguments& Int(std::int32_t value) {
        _writer.I32(value);
        return *this;
    }
    CallArguments& UInt(std::uint32_t value) {
        _writer.U32(value);
        return *this;
    }
    CallArguments& Float(float value) {
        _writer.F32(value);
        return *this;
    }
    CallArguments& Bool(bool value) {
        _writer.I32(value ? 1 : 0);
        return *this;
    }
    CallArguments& Vector(Platform::Engine::Vector3 value);
    CallArguments& Rotation(Platform::Engine::Quaternion value);
    CallArguments& Text(std::string_view value) {
        _writer.Text(value);
        return *this;
    }
    CallArguments& Slot(const NetworkEntitySlotId& value) {
        value.Write(_writer);
        return *this;
    }
    std::vector<std::uint8_t> Take() { return _writer.Take(); }

private:
    Platform::Net::ByteWriter _writer;
};

// Reads what CallArguments wrote; Whole() says whether everything read was there and
// nothing is left over (a peer's bytes are outside input).
class CallArgumentReader {
public:
    explicit CallArgumentReader(std::span<const std::uint8_t> bytes) : _reader(bytes) {}

    std::int32_t Int() { return _reader.I32(); }
    std::uint32_t UInt() { return _reader.U32(); }
    float Float() { return _reader.F32(); }
    bool Bool() { return _reader.I32() != 0; }
    Platform::Engine::Vector3 Vector();
    Platform::Engine::Quaternion Rotation();
    std::string Text() { return _reader.Text(); }
    NetworkEntitySlotId Slot() { return NetworkEntitySlotId::Read(_reader); }
    bool Whole() const { return _reader.Ok() && _reader.AtEnd(); }

private:
    Platform::Net::ByteReader _reader;
};

}  // namespace Game::Multiplayer
