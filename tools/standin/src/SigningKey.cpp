#include "tools/standin/src/SigningKey.h"

#include <jwt.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Tools::Standin {
namespace {

std::string Base64Url(const unsigned char* data, std::size_t size) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < size; i += 3) {
        const unsigned value = (unsigned(data[i]) << 16) | (unsigned(data[i + 1]) << 8) | data[i + 2];
        out += alphabet[(value >> 18) & 63];
        out += alphabet[(value >> 12) & 63];
        out += alphabet[(value >> 6) & 63];
        out += alphabet[value & 63];
    }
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

std::string BigNumberParam(EVP_PKEY* key, const char* name) {
    BIGNUM* number = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &number) != 1) throw std::runtime_error("RSA key has no parameter");
    std::vector<unsigned char> bytes(static_cast<std::size_t>(BN_num_bytes(number)));
    BN_bn2bin(number, bytes.data());
    BN_free(number);
    return Base64Url(bytes.data(), bytes.size());
}

std::string Pem(EVP_PKEY* key, bool privatePart) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    const int written = privatePart ? PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr)
                                    : PEM_write_bio_PUBKEY(bio.get(), key);
    if (written != 1) throw std::runtime_error("Could not write the signing key");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace

SigningKey::SigningKey() {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
    if (!key) throw std::runtime_error("Could not make an RSA signing key");
    _privatePem = Pem(key.get(), true);
    _publicPem = Pem(key.get(), false);
    unsigned char id[12];
    RAND_bytes(id, sizeof id);
    _keyId = Base64Url(id, sizeof id);
    _keySet = {{"keys",
                nlohmann::json::array({{{"kty", "RSA"},
                                        {"alg", "RS256"},
                                        {"use", "sig"},
                                        {"kid", _keyId},
                                        {"n", BigNumberParam(key.get(), OSSL_PKEY_PARAM_RSA_N)},
                                        {"e", BigNumberParam(key.get(), OSSL_PKEY_PARAM_RSA_E)}}})}};
}

std::string SigningKey::Sign(const nlohmann::json& claims) const {
    jwt_t* token = nullptr;
    if (jwt_new(&token) != 0) throw std::runtime_error("jwt_new failed");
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

std::optional<nlohmann::json> SigningKey::Verify(const std::string& text) const {
    jwt_t* token = nullptr;
    if (jwt_decode(&token, text.c_str(), reinterpret_cast<const unsigned char*>(_publicPem.data()),
                   static_cast<int>(_publicPem.size())) != 0 ||
        !token)
        return std::nullopt;
    std::unique_ptr<jwt_t, decltype(&jwt_free)> owner(token, jwt_free);
    if (jwt_get_alg(token) != JWT_ALG_RS256) return std::nullopt;
    char* grants = jwt_get_grants_json(token, nullptr);
    if (!grants) return std::nullopt;
    auto claims = nlohmann::json::parse(grants, nullptr, false);
    std::free(grants);
    if (claims.is_discarded() || !claims.is_object()) return std::nullopt;
    return claims;
}

}  // namespace Tools::Standin
