/*
 * Packs the player slots into one flat byte array, word by word through shifts, so the layout does
 * not depend on the machine's byte order. Read and Write use the same offsets and must change
 * together.
 */
#include "game/minimap/api/NetworkedMinimapEntityData.h"

namespace Game::Minimap {

namespace {

// Indexing is unchecked, so the caller ensures that at + 3 lies inside the span.
std::uint32_t ReadWord(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8u) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16u) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24u);
}

void WriteWord(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t word) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(word >> (8u * i));
}

}  // namespace

Platform::Net::NetworkObjectTypeInfo MinimapNetworkState::TypeInfo() {
    Platform::Net::NetworkObjectTypeInfo type;
    type.Name = TypeName;
    // The capacity covers the slots alone, 16 * 100 = 1600 bytes, without the length that precedes
    // them.
    type.Properties.push_back({PlayersProperty, static_cast<int>(ByteCount)});
    return type;
}

NetworkedMinimapEntityData MinimapNetworkState::Read(std::span<const std::uint8_t> bytes, int index) {
    // The size test asks for the whole state, so a partial value gives empty slots even at indexes
    // it covers.
    if (index < 0 || index >= MaxPlayerCount || bytes.size() < ByteCount) return {};
    const std::size_t at = static_cast<std::size_t>(index) * NetworkedMinimapEntityData::ByteCount;
    return {ReadWord(bytes, at), {ReadWord(bytes, at + 4)}, {ReadWord(bytes, at + 8)}, {ReadWord(bytes, at + 12)}};
}

void MinimapNetworkState::Write(std::span<std::uint8_t, ByteCount> bytes, int index,
                                const NetworkedMinimapEntityData& data) {
    // The last slot, 99, covers bytes 1584 to 1599; other indexes are ignored without a word.
    if (index < 0 || index >= MaxPlayerCount) return;
    const std::size_t at = static_cast<std::size_t>(index) * NetworkedMinimapEntityData::ByteCount;
    WriteWord(bytes, at, data.Id);
    WriteWord(bytes, at + 4, data.PositionX.Word);
    WriteWord(bytes, at + 8, data.PositionY.Word);
    WriteWord(bytes, at + 12, data.Rotation.Word);
}

}  // namespace Game::Minimap
