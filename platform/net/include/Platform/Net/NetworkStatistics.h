#pragma once

#include <cstdint>

namespace Platform::Net {

// What a runner's messages cost, counted as they are handed to or taken from its transport
// (the transport's own acknowledgements and resends not included).
struct NetworkStatistics {
    std::uint64_t BytesOut = 0;
    std::uint64_t PacketsOut = 0;
    std::uint64_t BytesIn = 0;
    std::uint64_t PacketsIn = 0;
};

}  // namespace Platform::Net
