/*
 * Holds an RSA key as PEM texts and as a published key set, and uses it to sign and verify RS256
 * tokens through libjwt. Both constructors, one making a new key and one reading a kept one, pass
 * through FormsOf, so the three forms always belong to the same key. Sign works from the private
 * PEM and Verify from the public one.
 */
#include "tools/standin/src/SigningKey.h"

#include <jwt.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/SecureStore/SecureRandom.h"

namespace Tools::Standin {
namespace {

// Base64 with the URL alphabet and no "=" padding, as JSON web keys and tokens use it. The bytes
// 01 00 01 make the value 65537, whose four 6-bit groups are 0, 16, 0 and 1: "AQAB".
std::string Base64Url(const unsigned char* data, std::size_t size) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < size; i += 3) {
        const unsigned value = (unsigned(data[i]) << 16) | (unsigned(data[i + 1]) << 8) | data[i + 2];
        out += alphabet[(value >> 18) & 63];
        out += alphabet[(value >> 12) & 63];
        out += alphabet[(value >> 6) & 63];
        out += alphabet[value & 63];
    }
    // One byte left gives two characters, two give three; the missing low bits are zero. FF alone
    // gives the groups 63 and 48: "_w".
    if (size - i == 1) {
        const unsigned value = unsigned(data[i]) << 16;
        out += alphabet[(value >> 18) & 63];
        out += alphabet[(value >> 12) & 63];
    } else if (size - i == 2) {
        const unsigned value = (unsigned(data[i]) << 16) | (unsigned(data[i + 1]) << 8);
        out += alphabet[(value >> 18) & 63];
        out += alphabet[(value >> 12) & 63];
        out += alphabet[(value >> 6) & 63];
    }
    return out;
}

// Gives the number as big-endian bytes without leading zeros, the form a key set needs. OpenSSL
// allocates the number because the pointer starts out null, so it must be freed here.
std::string BigNumberParam(EVP_PKEY* key, const char* name) {
    BIGNUM* number = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &number) != 1) throw std::runtime_error("RSA key has no parameter");
    std::vector<unsigned char> bytes(static_cast<std::size_t>(BN_num_bytes(number)));
    BN_bn2bin(number, bytes.data());
    BN_free(number);
    return Base64Url(bytes.data(), bytes.size());
}

// The private form is written without encryption, since no cipher is passed.
std::string Pem(EVP_PKEY* key, bool privatePart) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    const int written = privatePart ? PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr)
                                    : PEM_write_bio_PUBKEY(bio.get(), key);
    if (written != 1) throw std::runtime_error("Could not write the signing key");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // `data` points into the BIO's own memory, so the text is copied before the BIO is freed.
    return std::string(data, static_cast<std::size_t>(size));
}

// The key's two PEM forms and its published set.
struct KeyForms {
    std::string PrivatePem;
    std::string PublicPem;
    nlohmann::json KeySet;
};

// The key id published here is the one Sign puts in a token's header, which lets a verifier find
// the matching key.
KeyForms FormsOf(EVP_PKEY* key, const std::string& keyId) {
    return {Pem(key, true),
            Pem(key, false),
            {{"keys", nlohmann::json::array({{{"kty", "RSA"},
                                              {"alg", "RS256"},
                                              {"use", "sig"},
                                              {"kid", keyId},
                                              {"n", BigNumberParam(key, OSSL_PKEY_PARAM_RSA_N)},
                                              {"e", BigNumberParam(key, OSSL_PKEY_PARAM_RSA_E)}}})}}};
}

}  // namespace

SigningKey::SigningKey() {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
    if (!key) throw std::runtime_error("Could not make an RSA signing key");
    unsigned char id[12];
    std::string error;
    if (!Platform::SecureStore::SecureRandom::Fill(id, error))
        throw std::runtime_error("No random key id (" + error + ")");
    // 12 bytes divide evenly into groups of three, so the id has 16 characters.
    _keyId = Base64Url(id, sizeof id);
    auto forms = FormsOf(key.get(), _keyId);
    _privatePem = std::move(forms.PrivatePem);
    _publicPem = std::move(forms.PublicPem);
    _keySet = std::move(forms.KeySet);
}

// The BIO only reads the caller's text in place, so `privatePem` must last until the key is
// parsed. An unreadable text, a key that is not RSA and an empty id all throw.
SigningKey::SigningKey(const std::string& privatePem, std::string keyId) : _keyId(std::move(keyId)) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(privatePem.data(), static_cast<int>(privatePem.size())), BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA)
        throw std::runtime_error("The kept signing key is not an RSA private key");
    if (_keyId.empty()) throw std::runtime_error("The kept signing key has no key id");
    auto forms = FormsOf(key.get(), _keyId);
    _privatePem = std::move(forms.PrivatePem);
    _publicPem = std::move(forms.PublicPem);
    _keySet = std::move(forms.KeySet);
}

std::string SigningKey::Sign(const nlohmann::json& claims) const {
    jwt_t* token = nullptr;
    if (jwt_new(&token) != 0) throw std::runtime_error("jwt_new failed");
    // Frees the token on every path from here on, the throwing ones included.
    std::unique_ptr<jwt_t, decltype(&jwt_free)> owner(token, jwt_free);
    const std::string claimsText = claims.dump();
    if (jwt_add_grants_json(token, claimsText.c_str()) != 0 || jwt_add_header(token, "kid", _keyId.c_str()) != 0 ||
        jwt_set_alg(token, JWT_ALG_RS256, reinterpret_cast<const unsigned char*>(_privatePem.data()),
                    static_cast<int>(_privatePem.size())) != 0)
        throw std::runtime_error("Could not prepare a token");
    char* encoded = jwt_encode_str(token);
    if (!encoded) throw std::runtime_error("Could not sign a token");
    std::string result(encoded);
    std::free(encoded);  // libjwt hands out malloc memory
    return result;
}

// Checks the signature and the algorithm and returns the claims as they stand. Expiry, issuer and
// the like are not compared here, so that is left to the caller. Every failure gives nullopt,
// without a reason.
std::optional<nlohmann::json> SigningKey::Verify(const std::string& text) const {
    jwt_t* token = nullptr;
    if (jwt_decode(&token, text.c_str(), reinterpret_cast<const unsigned char*>(_publicPem.data()),
                   static_cast<int>(_publicPem.size())) != 0 ||
        !token)
        return std::nullopt;
    std::unique_ptr<jwt_t, decltype(&jwt_free)> owner(token, jwt_free);
    // The token's own header names its algorithm, so it is compared with the one that Sign uses.
    if (jwt_get_alg(token) != JWT_ALG_RS256) return std::nullopt;
    // A null name asks for all claims as one JSON text, which belongs to the caller and is freed
    // once parsed.
    char* grants = jwt_get_grants_json(token, nullptr);
    if (!grants) return std::nullopt;
    auto claims = nlohmann::json::parse(grants, nullptr, false);
    std::free(grants);
    if (claims.is_discarded() || !claims.is_object()) return std::nullopt;
    return claims;
}

}  // namespace Tools::Standin
