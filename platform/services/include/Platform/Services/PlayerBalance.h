/*
 * Pairs a currency's id with a signed 64-bit balance, zero until set.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Platform::Services {

struct PlayerBalance {
    std::string CurrencyId;
    std::int64_t Balance = 0;
};

}  // namespace Platform::Services
