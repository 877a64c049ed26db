#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Services::Detail {

// An issuer's published signing keys: the RSA keys of a JSON Web Key Set (RFC 7517) that
// may sign RS256 tokens, each turned into the PEM public key the signature check takes.
// Keys of other types or uses are skipped; a set without any usable key is refused.
class JsonWebKeySet {
public:
    // Nothing, with the reason in error, when the text is no key set.
    static std::optional<JsonWebKeySet> Parse(std::string_view text, std::string& error);

    // The PEM of the key with this "kid"; none when the set lacks it.
    const std::string* FindPem(const std::string& keyId) const;
    std::size_t Count() const { return _pems.size(); }

private:
    std::map<std::string, std::string> _pems;
};

}  // namespace Platform::Services::Detail
