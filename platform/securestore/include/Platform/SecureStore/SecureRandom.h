#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>

namespace Platform::SecureStore {

// The one source of random bytes for secrets, nonces, keys and identifiers: the kernel's
// cryptographic generator, which waits only until it is first seeded after boot. Never a
// seeded engine, whose output can be guessed from its seed.
class SecureRandom {
public:
    // One request to a source, in the kernel call's terms: it fills the start of the bytes
    // and gives how many it filled, or -1 with errno set. It may fill fewer than asked for,
    // or be interrupted (EINTR) before filling any.
    using Source = std::function<std::ptrdiff_t(std::span<unsigned char> bytes)>;

    // Fills every byte from the kernel; false, with the system's reason in error, when it
    // cannot (the bytes are then not to be used).
    static bool Fill(std::span<unsigned char> bytes, std::string& error);
    // The same from the given source: short fills are continued, interruptions asked again.
    static bool Fill(std::span<unsigned char> bytes, const Source& source, std::string& error);
};

}  // namespace Platform::SecureStore
