/*
 * Formats an entity slot id as text for people and as twelve bytes for the wire. Write and Read
 * must keep the same field order and widths, since no tags or lengths are written.
 */
#include "game/multiplayer/api/Character/NetworkEntitySlotId.h"

#include "Platform/Net/ByteCodec.h"

namespace Game::Multiplayer {

std::string NetworkEntitySlotId::ToString() const {
    return "NetworkObjectId: " + std::to_string(NetworkObjectId) + ", ObjectId: " + std::to_string(ObjectId) +
           ", SlotId: " + std::to_string(SlotId);
}

void NetworkEntitySlotId::Write(Platform::Net::ByteWriter& writer) const {
    writer.U32(NetworkObjectId);
    writer.U32(ObjectId);
    writer.I32(SlotId);
}

// Takes the values as they come; whether they name anything is left to the caller.
NetworkEntitySlotId NetworkEntitySlotId::Read(Platform::Net::ByteReader& reader) {
    NetworkEntitySlotId id;
    id.NetworkObjectId = reader.U32();
    id.ObjectId = reader.U32();
    id.SlotId = reader.I32();
    return id;
}

}  // namespace Game::Multiplayer
