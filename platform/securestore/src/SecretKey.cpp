#include "SecretKey.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

namespace Platform::SecureStore {

SecretKey::~SecretKey() { OPENSSL_cleanse(_bytes.data(), _bytes.size()); }

bool SecretKey::Generate(SecretKey& key) { return RAND_bytes(key._bytes.data(), static_cast<int>(Size)) == 1; }

}  // namespace Platform::SecureStore
