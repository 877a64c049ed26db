/*
 * Turns the JSON text of a key set into a map from key id to PEM public key. Parse filters the
 * entries, decodes the base64url modulus and exponent of those that remain, and has OpenSSL build
 * and encode each key. An unusable entry is skipped without failing the rest; the parse fails only
 * when the text has the wrong shape or no key is left. FindPem then answers from the finished map.
 */
#include "JsonWebKeySet.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "Base64Url.h"

namespace Platform::Services::Detail {

namespace {

// The free function is part of the type, so each alias below releases its OpenSSL object on every
// return path, early ones included.
template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* value) const { Free(value); }
};
using BigNumber = std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>>;
using ParamBuilder = std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>>;
using Params = std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM, OSSL_PARAM_free>>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

// Reads the bytes as a big-endian unsigned number, the order a key set uses: 01 00 01 gives 65537.
// Null when OpenSSL can't allocate it.
BigNumber NumberOf(const std::string& bytes) {
    return BigNumber(
        BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), nullptr));
}

// The PEM of the RSA public key (modulus, exponent), or empty when OpenSSL refuses it.
std::string RsaPublicPem(const std::string& modulus, const std::string& exponent) {
    BigNumber n = NumberOf(modulus);
    BigNumber e = NumberOf(exponent);
    ParamBuilder builder(OSSL_PARAM_BLD_new());
    // The builder keeps pointers to n and e rather than copies, so both must live until
    // OSSL_PARAM_BLD_to_param has run.
    if (!n || !e || !builder || OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1)
        return {};
    Params params(OSSL_PARAM_BLD_to_param(builder.get()));
    KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* raw = nullptr;
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &raw, EVP_PKEY_PUBLIC_KEY, params.get()) != 1)
        return {};
    // Takes ownership of the raw key, so the returns below free it.
    Key key(raw);
    // 2048 bits is the least any provider uses for RS256; a shorter key is refused.
    if (EVP_PKEY_get_bits(key.get()) < 2048) return {};
    Bio bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), key.get()) != 1) return {};
    char* data = nullptr;
    // Points data into the buffer the bio owns; the text must be copied out before the bio is
    // freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

// A missing member and one that isn't a string both read as empty, which Parse treats as absent.
std::string Text(const nlohmann::json& key, const char* name) {
    const auto found = key.find(name);
    return found != key.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::optional<JsonWebKeySet> JsonWebKeySet::Parse(std::string_view text, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // catches.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("keys") ||
        !document["keys"].is_array()) {
        error = "the key set is not a JSON object with \"keys\"";
        return std::nullopt;
    }
    JsonWebKeySet set;
    for (const nlohmann::json& key : document["keys"]) {
        if (!key.is_object() || Text(key, "kty") != "RSA") continue;
        const std::string use = Text(key, "use");
        const std::string algorithm = Text(key, "alg");
        // Both members are optional, so an absent one passes; a key marked "enc" or "RS512" is
        // skipped.
        if ((!use.empty() && use != "sig") || (!algorithm.empty() && algorithm != "RS256")) continue;
        const std::string keyId = Text(key, "kid");
        const auto modulus = Base64Url::Decode(Text(key, "n"));
        const auto exponent = Base64Url::Decode(Text(key, "e"));
        if (keyId.empty() || !modulus || !exponent || modulus->empty() || exponent->empty()) continue;
        std::string pem = RsaPublicPem(*modulus, *exponent);
        // The first usable key with a given id wins, as emplace leaves an existing entry alone.
        if (!pem.empty()) set._pems.emplace(keyId, std::move(pem));
    }
    if (set._pems.empty()) {
        error = "the key set holds no RS256 signing key";
        return std::nullopt;
    }
    return set;
}

// The pointer leads into this set's own map, so it must not be used after the set is gone.
const std::string* JsonWebKeySet::FindPem(const std::string& keyId) const {
    const auto found = _pems.find(keyId);
    return found == _pems.end() ? nullptr : &found->second;
}

}  // namespace Platform::Services::Detail
