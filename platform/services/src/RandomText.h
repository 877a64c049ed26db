#pragma once

#include <cstddef>
#include <string>

namespace Platform::Services::Detail {

// Random text from the system's cryptographically secure source.
class RandomText {
public:
    // Lower-case hexadecimal of `bytes` random bytes.
    static std::string Hex(std::size_t bytes);
    // `count` decimal digits.
    static std::string Digits(std::size_t count);
};

}  // namespace Platform::Services::Detail
