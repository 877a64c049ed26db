/*
 * Splits a deep link into scheme, host, path and decoded query, giving up with nullopt at the
 * first broken rule. Parse works left to right on views into the caller's text and copies only the
 * parts it keeps. Value then looks up the pairs that FormUrlEncoding decoded.
 */
#include "game/auth/Federated/FederatedRedirectLink.h"

#include <algorithm>

#include "game/auth/Federated/FormUrlEncoding.h"

namespace Game::Auth {

namespace {

bool IsSchemeCharacter(char c, bool first) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (first) return letter;
    return letter || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

}  // namespace

std::optional<FederatedRedirectLink> FederatedRedirectLink::Parse(std::string_view link) {
    const std::size_t colon = link.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!IsSchemeCharacter(link[i], i == 0)) return std::nullopt;
    }
    if (link.substr(colon + 1, 2) != "//") return std::nullopt;
    // The unsigned cast lets bytes from 0x80 up pass; as signed chars they would be negative and
    // count as control characters.
    for (const char c : link) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return std::nullopt;
    }

    FederatedRedirectLink parsed;
    parsed.Scheme = Lower(link.substr(0, colon));
    const std::string_view rest = link.substr(colon + 3);
    // min turns npos into the full length, so a link that ends after its host still parses.
    const std::size_t hostEnd = std::min(rest.find_first_of("/?#"), rest.size());
    std::string_view authority = rest.substr(0, hostEnd);
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    // Cuts "host:8080" to "host". Without the bracket test the IPv6 host "[::1]" would be cut to
    // "[:".
    if (const auto port = authority.rfind(':');
        port != std::string_view::npos && authority.find(']') == std::string_view::npos) {
        authority = authority.substr(0, port);
    }
    if (authority.empty()) return std::nullopt;
    parsed.Host = Lower(authority);

    const std::string_view afterHost = rest.substr(hostEnd);
    // The fragment goes first, so a "?" inside it never starts a query.
    const std::size_t fragment = std::min(afterHost.find('#'), afterHost.size());
    const std::string_view beforeFragment = afterHost.substr(0, fragment);
    const std::size_t question = std::min(beforeFragment.find('?'), beforeFragment.size());
    parsed.Path = std::string(beforeFragment.substr(0, question));
    if (parsed.Path.empty()) parsed.Path = "/";
    if (question < beforeFragment.size())
        parsed.Query = FormUrlEncoding::ParseQuery(beforeFragment.substr(question + 1));
    return parsed;
}

std::optional<std::string> FederatedRedirectLink::Value(const std::string& name) const {
    const auto found = Query.find(name);
    if (found == Query.end()) return std::nullopt;
    return found->second;
}

}  // namespace Game::Auth
