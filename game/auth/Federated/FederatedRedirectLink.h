#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Auth {

// A deep link read as an absolute address: "<scheme>://<host><path>?<query>#<fragment>".
// The host is in lower case (hosts ignore case), the path "/" when empty, the query's
// pairs decoded as a form's.
struct FederatedRedirectLink {
    std::string Scheme;
    std::string Host;
    std::string Path;
    std::map<std::string, std::string> Query;

    // None for text that is no absolute address with an authority.
    static std::optional<FederatedRedirectLink> Parse(std::string_view link);

    // The query value of the name; none when absent.
    std::optional<std::string> Value(const std::string& name) const;
};

}  // namespace Game::Auth
