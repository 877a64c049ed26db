#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Platform::Ids {

// A 128-bit identifier: random (version 4) when made with NewGuid, all zero by default.
// Compared by value; its text is the 36-character hyphenated lower-case form.
class Guid {
public:
    Guid() = default;

    static Guid NewGuid();

    bool IsEmpty() const;
    std::string ToString() const;
    const std::array<std::uint8_t, 16>& Bytes() const { return _bytes; }

    friend bool operator==(const Guid&, const Guid&) = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

}  // namespace Platform::Ids
