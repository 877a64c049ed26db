#pragma once

#include <cstddef>

namespace Game::Auth {

struct EmailValidatorOptions {
    // The longest address a mail path may carry (RFC 5321: 256 octets with the angle
    // brackets, so 254 for the address); a longer text fails before any other work.
    std::size_t MaxLength = 254;
};

}  // namespace Game::Auth
