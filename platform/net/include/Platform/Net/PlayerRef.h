#pragma once

#include <cstdint>
#include <functional>

namespace Platform::Net {

// A player of one session: 32 bits, 0 is none; a session never hands out one twice.
struct PlayerRef {
    std::uint32_t RawEncoded = 0;

    static constexpr PlayerRef None() { return {}; }
    static constexpr PlayerRef FromEncoded(std::uint32_t raw) { return PlayerRef{raw}; }
    constexpr bool IsNone() const { return RawEncoded == 0; }
    constexpr bool IsRealPlayer() const { return RawEncoded != 0; }
    friend constexpr bool operator==(PlayerRef, PlayerRef) = default;
    friend constexpr auto operator<=>(PlayerRef, PlayerRef) = default;
};

}  // namespace Platform::Net

template <>
struct std::hash<Platform::Net::PlayerRef> {
    std::size_t operator()(Platform::Net::PlayerRef player) const noexcept { return player.RawEncoded; }
};
