#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/PlayerRef.h"

namespace Game::Multiplayer {

// A float carried at 1/1024 of a unit: n = value x 1024 rounded half away from zero, kept
// as the zig-zag word (n << 1) ^ (n >> 31). A value whose n is not finite or does not fit
// 32 bits (+inf among them) is stored as the smallest 32-bit integer.
struct CompressedFloat {
    std::uint32_t Word = 0;

    static std::int32_t Quantize(float value);
    static CompressedFloat FromFloat(float value);
    static CompressedFloat FromInteger(std::int32_t n);
    std::int32_t Integer() const;
    float ToFloat() const;
    friend bool operator==(CompressedFloat, CompressedFloat) = default;
};

struct CompressedVector3 {
    CompressedFloat X, Y, Z;

    static CompressedVector3 FromVector(Platform::Engine::Vector3 v);
    Platform::Engine::Vector3 ToVector() const;
    friend bool operator==(const CompressedVector3&, const CompressedVector3&) = default;
};

struct CompressedQuaternion {
    CompressedFloat X, Y, Z, W;

    static CompressedQuaternion FromQuaternion(Platform::Engine::Quaternion q);
    Platform::Engine::Quaternion ToQuaternion() const;
    friend bool operator==(const CompressedQuaternion&, const CompressedQuaternion&) = default;
};

// One tick of a character as its owner measured it: where it looks, where it stands and
// what its animator shows. Both the owner's per-tick input and the replicated property
// that carries it on: 43 words of 32 bits, 172 bytes, in this order.
struct NetworkCharacterSyncData {
    static constexpr std::size_t WordCount = 43;
    static constexpr std::size_t ByteCount = WordCount * 4;
    static constexpr int ItemSlotCount = 4;

    struct ItemSlot {
        std::int32_t SlotId = 0;
        std::int32_t StateIndex = 0;
        std::int32_t SubstateIndex = 0;
        friend bool operator==(const ItemSlot&, const ItemSlot&) = default;
    };

    Platform::Net::PlayerRef OwnerId;
    CompressedFloat LookDirectionDistance;
    CompressedFloat LookSourcePitch;
    CompressedVector3 LookSourcePosition;
    CompressedVector3 LookSourceDirection;
    CompressedVector3 TransformPosition;
    CompressedQuaternion TransformRotation;
    // Never written: always zero.
    CompressedVector3 TransformScale;
    CompressedFloat AnimatorHorizontalMovement;
    CompressedFloat AnimatorForwardMovement;
    CompressedFloat AnimatorPitch;
    CompressedFloat AnimatorYaw;
    CompressedFloat AnimatorSpeed;
    CompressedFloat AnimatorHeight;
    bool AnimatorMoving = false;
    bool AnimatorAiming = false;
    std::int32_t AnimatorMovementSetId = 0;
    std::int32_t AnimatorAbilityIndex = 0;
    std::int32_t AnimatorAbilityIntData = 0;
    CompressedFloat AnimatorAbilityFloatData;
    std::array<ItemSlot, ItemSlotCount> AnimatorItemSlots{};

    // Every field but OwnerId, on its stored words.
    bool IsEqual(const NetworkCharacterSyncData& other) const;

    // The 43 words, little-endian.
    std::array<std::uint8_t, ByteCount> Encode() const;
    // None unless exactly 172 bytes; a bool word other than 0 or 1 reads as true.
    static std::optional<NetworkCharacterSyncData> Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace Game::Multiplayer

namespace Platform::Net {

// The record as a networked property: its 172 bytes.
template <>
struct NetworkCodec<Game::Multiplayer::NetworkCharacterSyncData> {
    static bool Write(ByteWriter& w, const Game::Multiplayer::NetworkCharacterSyncData& v, int);
    static Game::Multiplayer::NetworkCharacterSyncData Read(ByteReader& r);
};

}  // namespace Platform::Net
