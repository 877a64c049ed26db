/*
 * Fills keys with random bytes and wipes them on destruction.
 */
#include "SecretKey.h"

#include <string>

#include <openssl/crypto.h>

#include "Platform/SecureStore/SecureRandom.h"

namespace Platform::SecureStore {

// A plain memset here could be optimised away as a dead write.
SecretKey::~SecretKey() { OPENSSL_cleanse(_bytes.data(), _bytes.size()); }

bool SecretKey::Generate(SecretKey& key) {
    std::string error;
    return SecureRandom::Fill(key._bytes, error);
}

}  // namespace Platform::SecureStore
