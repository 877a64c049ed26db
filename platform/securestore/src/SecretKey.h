#pragma once

#include <array>
#include <cstddef>

namespace Platform::SecureStore {

// The store's AES-256 key; wiped from memory when it goes.
class SecretKey {
public:
    static constexpr std::size_t Size = 32;

    SecretKey() = default;
    SecretKey(const SecretKey& other) : _bytes(other._bytes) {}
    SecretKey& operator=(const SecretKey& other) {
        _bytes = other._bytes;
        return *this;
    }
    ~SecretKey();

    // From the system's cryptographic random source; false when it has none to give.
    static bool Generate(SecretKey& key);

    unsigned char* Data() { return _bytes.data(); }
    const unsigned char* Data() const { return _bytes.data(); }

private:
    std::array<unsigned char, Size> _bytes{};
};

}  // namespace Platform::SecureStore
