/*
 * Turns a character record into its fixed 172-byte form and back, and floats into the fixed-point
 * words it stores. Encode and Decode both run ForEachWord, one with a WordWriter and the other
 * with a WordReader, so a single list fixes the wire order for both. The networked-property codec
 * at the end wraps these two. Comparison works on the stored words through a second list, Tie, so
 * a new field has to be added to both lists and counted in WordCount.
 */
#include "game/multiplayer/api/Character/NetworkCharacterSyncData.h"

#include <cmath>
#include <limits>
#include <tuple>

#include "Platform/Net/ByteCodec.h"

namespace Game::Multiplayer {

namespace {

// A power of two, so scaling a float in double is exact and only the rounding in Quantize loses
// precision.
constexpr double Scale = 1024.0;

// The words of a record in wire order, as one list both directions walk.
template <typename Record, typename Visit>
void ForEachWord(Record& d, Visit&& visit) {
    visit(d.OwnerId.RawEncoded);
    visit(d.LookDirectionDistance.Word);
    visit(d.LookSourcePitch.Word);
    for (auto* v : {&d.LookSourcePosition, &d.LookSourceDirection, &d.TransformPosition}) {
        visit(v->X.Word);
        visit(v->Y.Word);
        visit(v->Z.Word);
    }
    visit(d.TransformRotation.X.Word);
    visit(d.TransformRotation.Y.Word);
    visit(d.TransformRotation.Z.Word);
    visit(d.TransformRotation.W.Word);
    visit(d.TransformScale.X.Word);
    visit(d.TransformScale.Y.Word);
    visit(d.TransformScale.Z.Word);
    visit(d.AnimatorHorizontalMovement.Word);
    visit(d.AnimatorForwardMovement.Word);
    visit(d.AnimatorPitch.Word);
    visit(d.AnimatorYaw.Word);
    visit(d.AnimatorSpeed.Word);
    visit(d.AnimatorHeight.Word);
    visit(d.AnimatorMoving);
    visit(d.AnimatorAiming);
    visit(d.AnimatorMovementSetId);
    visit(d.AnimatorAbilityIndex);
    visit(d.AnimatorAbilityIntData);
    visit(d.AnimatorAbilityFloatData.Word);
    for (auto& slot : d.AnimatorItemSlots) {
        visit(slot.SlotId);
        visit(slot.StateIndex);
        visit(slot.SubstateIndex);
    }
}

// Shifts put the low byte first whatever the host's byte order: 0x00000C00 goes out as 00 0C 00
// 00. The caller supplies the room, as out advances unchecked.
struct WordWriter {
    std::uint8_t* out;
    void Put(std::uint32_t w) {
        for (int i = 0; i < 4; ++i) *out++ = static_cast<std::uint8_t>(w >> (8 * i));
    }
    void operator()(std::uint32_t w) { Put(w); }
    void operator()(std::int32_t w) { Put(static_cast<std::uint32_t>(w)); }
    void operator()(bool b) { Put(b ? 1u : 0u); }
};

// The overloads take references, so the field's own type picks the conversion, and a bool still
// consumes four bytes.
struct WordReader {
    const std::uint8_t* in;
    std::uint32_t Take() {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i) w |= static_cast<std::uint32_t>(*in++) << (8 * i);
        return w;
    }
    void operator()(std::uint32_t& w) { w = Take(); }
    void operator()(std::int32_t& w) { w = static_cast<std::int32_t>(Take()); }
    void operator()(bool& b) { b = Take() != 0; }
};

// Builds a tuple of references, so comparing two records copies no fields. OwnerId is left out:
// records differing only in owner compare equal.
auto Tie(const NetworkCharacterSyncData& d) {
    return std::tie(d.LookDirectionDistance, d.LookSourcePitch, d.LookSourcePosition, d.LookSourceDirection,
                    d.TransformPosition, d.TransformRotation, d.TransformScale, d.AnimatorHorizontalMovement,
                    d.AnimatorForwardMovement, d.AnimatorPitch, d.AnimatorYaw, d.AnimatorSpeed, d.AnimatorHeight,
                    d.AnimatorMoving, d.AnimatorAiming, d.AnimatorMovementSetId, d.AnimatorAbilityIndex,
                    d.AnimatorAbilityIntData, d.AnimatorAbilityFloatData, d.AnimatorItemSlots);
}

}  // namespace

std::int32_t CompressedFloat::Quantize(float value) {
    constexpr std::int32_t Unrepresentable = std::numeric_limits<std::int32_t>::min();
    const double scaled = static_cast<double>(value) * Scale;
    // Catches NaN as well as the infinities, which the range test below would let through, since
    // comparisons with NaN are false.
    if (!std::isfinite(scaled)) return Unrepresentable;
    // Rounds half away from zero.
    const double rounded = std::round(scaled);
    // The test is done in double, which holds both limits exactly, and before the cast, because
    // casting an out-of-range value is undefined.
    if (rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return Unrepresentable;
    return static_cast<std::int32_t>(rounded);
}

// Zig-zag keeps small magnitudes small in either sign: 1.5 quantizes to 1536 and gives word 3072,
// while -1.5 gives -1536 and word 3071. The shift is done unsigned so that it cannot overflow.
CompressedFloat CompressedFloat::FromInteger(std::int32_t n) {
    const auto u = static_cast<std::uint32_t>(n);
    const auto sign = n < 0 ? 0xFFFFFFFFu : 0u;
    return {(u << 1) ^ sign};
}

CompressedFloat CompressedFloat::FromFloat(float value) { return FromInteger(Quantize(value)); }

// Undoes the zig-zag: the low bit selects a mask of all ones or zero. Word 3071 gives 1535 ^
// 0xFFFFFFFF, which is -1536.
std::int32_t CompressedFloat::Integer() const { return static_cast<std::int32_t>((Word >> 1) ^ (0u - (Word & 1u))); }

// The sentinel for unrepresentable input is not singled out here; it reads back as -2097152.
float CompressedFloat::ToFloat() const { return static_cast<float>(static_cast<double>(Integer()) / Scale); }

CompressedVector3 CompressedVector3::FromVector(Platform::Engine::Vector3 v) {
    return {CompressedFloat::FromFloat(v.x), CompressedFloat::FromFloat(v.y), CompressedFloat::FromFloat(v.z)};
}

Platform::Engine::Vector3 CompressedVector3::ToVector() const { return {X.ToFloat(), Y.ToFloat(), Z.ToFloat()}; }

CompressedQuaternion CompressedQuaternion::FromQuaternion(Platform::Engine::Quaternion q) {
    return {CompressedFloat::FromFloat(q.x), CompressedFloat::FromFloat(q.y), CompressedFloat::FromFloat(q.z),
            CompressedFloat::FromFloat(q.w)};
}

Platform::Engine::Quaternion CompressedQuaternion::ToQuaternion() const {
    return {X.ToFloat(), Y.ToFloat(), Z.ToFloat(), W.ToFloat()};
}

// Differences too small to change a quantized word vanish: 1.0 and 1.0001 both store 1024 and
// compare equal.
bool NetworkCharacterSyncData::IsEqual(const NetworkCharacterSyncData& other) const { return Tie(*this) == Tie(other); }

std::array<std::uint8_t, NetworkCharacterSyncData::ByteCount> NetworkCharacterSyncData::Encode() const {
    std::array<std::uint8_t, ByteCount> bytes{};
    WordWriter writer{bytes.data()};
    ForEachWord(*this, writer);
    return bytes;
}

std::optional<NetworkCharacterSyncData> NetworkCharacterSyncData::Decode(std::span<const std::uint8_t> bytes) {
    // The reader does no bounds checks of its own, so the length has to be settled before it
    // starts.
    if (bytes.size() != ByteCount) return std::nullopt;
    NetworkCharacterSyncData data;
    WordReader reader{bytes.data()};
    ForEachWord(data, reader);
    return data;
}

}  // namespace Game::Multiplayer

namespace Platform::Net {

// The unnamed int, a text capacity in other codecs, has no use here because the size is fixed.
bool NetworkCodec<Game::Multiplayer::NetworkCharacterSyncData>::Write(
    ByteWriter& w, const Game::Multiplayer::NetworkCharacterSyncData& v, int) {
    const auto bytes = v.Encode();
    w.Append(bytes);
    return true;
}

Game::Multiplayer::NetworkCharacterSyncData NetworkCodec<Game::Multiplayer::NetworkCharacterSyncData>::Read(
    ByteReader& r) {
    std::array<std::uint8_t, Game::Multiplayer::NetworkCharacterSyncData::ByteCount> bytes{};
    for (auto& b : bytes) b = r.U8();
    // The array has exactly ByteCount bytes, so Decode's length check passes.
    return Game::Multiplayer::NetworkCharacterSyncData::Decode(bytes).value_or(
        Game::Multiplayer::NetworkCharacterSyncData{});
}

}  // namespace Platform::Net
