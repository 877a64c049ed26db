#pragma once

#include <cstdint>
#include <string>

namespace Platform::Net {
class ByteReader;
class ByteWriter;
}  // namespace Platform::Net

namespace Game::Multiplayer {

// Names, in a remote call, a scene object that every peer has but no reference reaches: a
// networked object, an object a character's controller marks with an object identifier,
// or one of a character's items (its identifier's id and its slot). Twelve bytes on the
// wire: NetworkObjectId u32, ObjectId u32, SlotId i32.
struct NetworkEntitySlotId {
    // 0: none.
    std::uint32_t NetworkObjectId = 0;
    // An object identifier's id, or an item identifier's id when SlotId is set; 0: none.
    std::uint32_t ObjectId = 0;
    // An inventory slot; -1: none.
    std::int32_t SlotId = -1;

    static constexpr NetworkEntitySlotId Empty() { return {}; }
    static constexpr NetworkEntitySlotId FromNetworkId(std::uint32_t networkId) { return {networkId, 0, -1}; }
    static constexpr NetworkEntitySlotId FromObjectId(std::uint32_t objectId) { return {0, objectId, -1}; }
    static constexpr NetworkEntitySlotId FromObject(std::uint32_t objectId, std::int32_t slotId) {
        return {0, objectId, slotId};
    }
    static constexpr NetworkEntitySlotId FromSlotId(std::int32_t slotId) { return {0, 0, slotId}; }

    // "NetworkObjectId: 3, ObjectId: 0, SlotId: -1".
    std::string ToString() const;

    void Write(Platform::Net::ByteWriter& writer) const;
    static NetworkEntitySlotId Read(Platform::Net::ByteReader& reader);

    friend constexpr bool operator==(const NetworkEntitySlotId&, const NetworkEntitySlotId&) = default;
};

}  // namespace Game::Multiplayer
