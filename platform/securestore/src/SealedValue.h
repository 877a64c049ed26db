#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "SecretKey.h"

namespace Platform::SecureStore {

// One value sealed with AES-256-GCM: a random 12-byte nonce, the ciphertext and the
// 16-byte tag, in that order, as raw bytes. The associated data (the value's name) is
// authenticated but not stored.
class SealedValue {
public:
    static constexpr std::size_t NonceSize = 12;
    static constexpr std::size_t TagSize = 16;

    // Empty when the cipher or the random source failed (error says which).
    static std::optional<std::string> Seal(const SecretKey& key, std::string_view plaintext,
                                           std::string_view associatedData, std::string& error);
    // None for bytes cut short or failing the tag (another key, another name, altered);
    // error says which, without any of the value.
    static std::optional<std::string> Open(const SecretKey& key, std::string_view sealed,
                                           std::string_view associatedData, std::string& error);
};

}  // namespace Platform::SecureStore
