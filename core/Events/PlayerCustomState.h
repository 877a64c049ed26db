/*
 * Defines a player's custom statuses as bit flags, with operators to combine, mask and invert
 * them.
 */
#pragma once

#include <type_traits>

namespace Runtime::Events {

// Custom statuses of a player character (flags).
enum class PlayerCustomState { None = 0, Interaction = 1 };

constexpr PlayerCustomState operator|(PlayerCustomState a, PlayerCustomState b) {
    using U = std::underlying_type_t<PlayerCustomState>;
    return static_cast<PlayerCustomState>(static_cast<U>(a) | static_cast<U>(b));
}
constexpr PlayerCustomState operator&(PlayerCustomState a, PlayerCustomState b) {
    using U = std::underlying_type_t<PlayerCustomState>;
    return static_cast<PlayerCustomState>(static_cast<U>(a) & static_cast<U>(b));
}
// Meant for clearing a flag through a mask: state & ~Interaction turns 1 into 0 and keeps the
// other bits.
constexpr PlayerCustomState operator~(PlayerCustomState a) {
    using U = std::underlying_type_t<PlayerCustomState>;
    return static_cast<PlayerCustomState>(~static_cast<U>(a));
}

}  // namespace Runtime::Events
