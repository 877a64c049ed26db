/*
 * Seals and opens single values with AES-256-GCM through OpenSSL's EVP interface. Seal lays out
 * nonce, ciphertext and tag in one string, and Open cuts the same layout apart by the fixed sizes
 * at both ends. Both follow the order the cipher needs: nonce length, key and nonce, associated
 * data, then the text. Open hands out plaintext only after the tag has passed.
 */
#include "SealedValue.h"

#include <memory>
#include <span>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "Platform/SecureStore/SecureRandom.h"

namespace Platform::SecureStore {

namespace {

// Frees the context on each way out, together with the key material OpenSSL keeps in it.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Every length here is a short secret or a name; lengths beyond int are refused.
bool FitsInt(std::size_t size) { return size <= static_cast<std::size_t>(1 << 30); }

}  // namespace

std::optional<std::string> SealedValue::Seal(const SecretKey& key, std::string_view plaintext,
                                             std::string_view associatedData, std::string& error) {
    if (!FitsInt(plaintext.size()) || !FitsInt(associatedData.size())) {
        error = "the value is too large";
        return std::nullopt;
    }
    // The full size is set up front so the cipher can write in place. A 5-byte value takes 33
    // bytes: nonce at 0 to 11, ciphertext at 12 to 16, tag at 17 to 32.
    std::string sealed(NonceSize + plaintext.size() + TagSize, '\0');
    std::string randomError;
    // Each call draws a fresh nonce, because GCM loses its protection when a nonce is used twice
    // with the same key. Sealing the same value again thus gives different bytes.
    if (!SecureRandom::Fill(std::span<unsigned char>(Bytes(sealed), NonceSize), randomError)) {
        error = "no random nonce available";
        return std::nullopt;
    }
    Context context(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    // The first init only picks the cipher, so the nonce length can be set before key and nonce go
    // in. The update with a null output feeds the associated data. The tag can be fetched only
    // after the final step.
    const bool sealedOk =
        context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NonceSize), nullptr) == 1 &&
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.Data(), Bytes(sealed)) == 1 &&
        EVP_EncryptUpdate(context.get(), nullptr, &length, Bytes(associatedData),
                          static_cast<int>(associatedData.size())) == 1 &&
        EVP_EncryptUpdate(context.get(), Bytes(sealed) + NonceSize, &length, Bytes(plaintext),
                          static_cast<int>(plaintext.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), Bytes(sealed) + NonceSize + length, &finalLength) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(TagSize),
                            Bytes(sealed) + NonceSize + plaintext.size()) == 1;
    if (!sealedOk) {
        // Some of the output may already be written when a step fails, so the buffer is wiped.
        OPENSSL_cleanse(sealed.data(), sealed.size());
        error = "the cipher failed";
        return std::nullopt;
    }
    return sealed;
}

std::optional<std::string> SealedValue::Open(const SecretKey& key, std::string_view sealed,
                                             std::string_view associatedData, std::string& error) {
    // This must come before the sizes are subtracted below: with 27 bytes the unsigned ciphertext
    // length would wrap to a huge number. Exactly 28 bytes is valid and opens as an empty value.
    if (sealed.size() < NonceSize + TagSize) {
        error = "cut short";
        return std::nullopt;
    }
    if (!FitsInt(sealed.size()) || !FitsInt(associatedData.size())) {
        error = "too large";
        return std::nullopt;
    }
    const std::string_view nonce = sealed.substr(0, NonceSize);
    const std::string_view ciphertext = sealed.substr(NonceSize, sealed.size() - NonceSize - TagSize);
    // The tag is copied because the control call takes a pointer to writable memory, while sealed
    // is read-only.
    std::string tag(sealed.substr(sealed.size() - TagSize));
    std::string plaintext(ciphertext.size(), '\0');
    Context context(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    const bool prepared =
        context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NonceSize), nullptr) == 1 &&
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.Data(), Bytes(nonce)) == 1 &&
        EVP_DecryptUpdate(context.get(), nullptr, &length, Bytes(associatedData),
                          static_cast<int>(associatedData.size())) == 1 &&
        EVP_DecryptUpdate(context.get(), Bytes(plaintext), &length, Bytes(ciphertext),
                          static_cast<int>(ciphertext.size())) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(TagSize), Bytes(tag)) == 1;
    if (!prepared) {
        // The decrypting update may already have written plaintext that no tag has vouched for, so
        // it is wiped before the buffer is freed.
        OPENSSL_cleanse(plaintext.data(), plaintext.size());
        error = "the cipher failed";
        return std::nullopt;
    }
    // The tag is checked here: nothing of the plaintext counts before it passed.
    if (EVP_DecryptFinal_ex(context.get(), Bytes(plaintext) + length, &finalLength) != 1) {
        OPENSSL_cleanse(plaintext.data(), plaintext.size());
        error = "it fails its check (another key, or altered)";
        return std::nullopt;
    }
    return plaintext;
}

}  // namespace Platform::SecureStore
