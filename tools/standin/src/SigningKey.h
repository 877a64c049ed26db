#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Tools::Standin {

// One RSA key pair: it signs every token the stand-in issues (RS256) and is published as
// a JSON Web Key Set, so whoever checks a token checks it the way a real identity
// provider's tokens are checked, against a key fetched from the issuer.
class SigningKey {
public:
    // A new key pair with a new key id.
    SigningKey();
    // The pair of a kept private key (PEM) under its id, so that tokens signed before a
    // restart still verify. Throws std::runtime_error for a PEM that holds no RSA key.
    SigningKey(const std::string& privatePem, std::string keyId);

    // The private key as PEM: for its owner's own store only, never for a log line.
    const std::string& PrivatePem() const { return _privatePem; }

    const std::string& KeyId() const { return _keyId; }
    // {"keys":[{"kty":"RSA","alg":"RS256","use":"sig","kid",...,"n",...,"e",...}]}
    const nlohmann::json& KeySet() const { return _keySet; }

    // A compact JWS of the claims, with "kid" in its header.
    std::string Sign(const nlohmann::json& claims) const;
    // The claims of a token this key signed, or nothing when the signature or the form is
    // wrong. Expiry is the caller's rule.
    std::optional<nlohmann::json> Verify(const std::string& token) const;

private:
    std::string _privatePem;
    std::string _publicPem;
    std::string _keyId;
    nlohmann::json _keySet;
};

}  // namespace Tools::Standin
