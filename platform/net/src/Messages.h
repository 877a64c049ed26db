#pragma once

#include <cstddef>
#include <cstdint>

namespace Platform::Net::Messages {

// The first byte of every message the runners exchange (docs in platform/net/README.md).
enum class Type : std::uint8_t {
    Hello = 1,         // client: lobby text, join ticket bytes
    Welcome = 2,       // server: your player u32, tick u32, players u32 count + u32 each, your identity 4 x text
    Refused = 3,       // server: reason i32
    PlayerJoined = 4,  // server: player u32
    PlayerLeft = 5,    // server: player u32
    Spawn = 6,         // server: id u32, type text, input authority u32, count u16, values bytes
    Despawn = 7,       // server: id u32
    Properties = 8,    // server: id u32, count u16, (index u16, value bytes) each
    Input = 9,         // client: tick u32, input bytes
    Rpc = 10,          // object u32, call u16 (from 1), source u32 (the server's word), target u32, args (the rest)
    Data = 11,         // target u32 (0: the server), source u32 (the server's word), key 4 x i32, payload bytes

    // Interest and scene objects.
    InterestEnter = 20,  // server: object u32 (after its whole state and catch-up)
    InterestExit = 21,   // server: object u32 (its updates stop; the copy stays)
    PlayerObject = 22,   // server: player u32, object u32 (0: none)
    SceneObjects = 23,   // client: scene path text (its objects are registered: send their whole state)
};

// A call's encoded size, which MaxRpcBytes bounds, is its object, its number and its
// arguments: the kind, source and target around them are the layer's routing.
inline constexpr std::size_t RpcRoutingBytes = 1 + 4 + 4;

// Sent as the transport's connect data: a connection of another protocol is refused with
// IncompatibleConfiguration before any message of it is read.
inline constexpr std::uint32_t ProtocolVersion = 2;

// Reasons travel in the transport's close word as reason + 1, so that 0 stays "no word".
inline std::uint32_t CloseWord(std::int32_t reason) { return static_cast<std::uint32_t>(reason) + 1; }

}  // namespace Platform::Net::Messages
