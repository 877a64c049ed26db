#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/results/UtcDateTime.h"

namespace Game::Auth {

// The round-trip text of a date-time in the device's time zone:
// "2024-03-05T14:07:09.1234567+01:00" (seven fraction digits, the zone's offset then).
class LocalIsoDateTime {
public:
    static std::string Format(Base::Results::UtcDateTime time);
    // Reads "yyyy-MM-ddTHH:mm:ss", an optional fraction of 1 to 7 digits, then "Z", an
    // offset "+hh:mm" / "-hh:mm", or nothing (the device's local time). None for
    // anything else.
    static std::optional<Base::Results::UtcDateTime> Parse(std::string_view text);
};

}  // namespace Game::Auth
