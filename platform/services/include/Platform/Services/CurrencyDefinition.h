#pragma once

#include <cstdint>
#include <string>

namespace Platform::Services {

// One currency of the economy configuration.
struct CurrencyDefinition {
    std::string Id;
    std::string Name;
    // A new player's balance.
    std::int64_t Initial = 0;
    // The largest balance; 0: no maximum.
    std::int32_t Max = 0;
};

}  // namespace Platform::Services
