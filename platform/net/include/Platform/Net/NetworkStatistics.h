#pragma once

#include <cstdint>

namespace Platform::Net {

// What a runner's messages cost, counted as they are handed to or taken from its transport
// (the transport's own acknowledgements and resends not included), with the transport's
// round-trip time and packet loss.
struct NetworkStatistics {
    std::uint64_t BytesOut = 0;
    std::uint64_t PacketsOut = 0;
    std::uint64_t BytesIn = 0;
    std::uint64_t PacketsIn = 0;
    // As the transport reckons them at the tick: a client's to its server, a server's the
    // mean over its players' connections. Seconds; a share from 0 to 1.
    double RoundTripTime = 0;
    double PacketLoss = 0;

    // A tick's bytes as a rate, at the session's tick rate.
    double BytesInPerSecond(int tickRate) const { return static_cast<double>(BytesIn) * tickRate; }
    double BytesOutPerSecond(int tickRate) const { return static_cast<double>(BytesOut) * tickRate; }
};

}  // namespace Platform::Net
