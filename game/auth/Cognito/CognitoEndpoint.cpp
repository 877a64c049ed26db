/*
 * Builds the user pool's address and token issuer from the configuration and refuses addresses
 * that secrets must not cross. UserPoolUrl checks the region before putting it into the template
 * and then passes the finished address through RequireSecureUrl; Issuer builds on that result.
 * Every refusal is a std::invalid_argument.
 */
#include "game/auth/Cognito/CognitoEndpoint.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "game/auth/api/AuthenticationConfig.h"

namespace Game::Auth {

namespace {

// The regions of the standard and GovCloud partitions, whose endpoints share the host
// pattern of the template. A region not in the list is a configuration error.
constexpr std::array<std::string_view, 33> Regions = {
    "af-south-1",   "ap-east-1",      "ap-northeast-1", "ap-northeast-2", "ap-northeast-3", "ap-south-1",
    "ap-south-2",   "ap-southeast-1", "ap-southeast-2", "ap-southeast-3", "ap-southeast-4", "ap-southeast-5",
    "ca-central-1", "ca-west-1",      "eu-central-1",   "eu-central-2",   "eu-north-1",     "eu-south-1",
    "eu-south-2",   "eu-west-1",      "eu-west-2",      "eu-west-3",      "il-central-1",   "me-central-1",
    "me-south-1",   "sa-east-1",      "us-east-1",      "us-east-2",      "us-gov-east-1",  "us-gov-west-1",
    "us-west-1",    "us-west-2",      "mx-central-1",
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

[[noreturn]] void Refuse(std::string_view what, const std::string& url, const char* why) {
    throw std::invalid_argument("The " + std::string(what) + " address " + why + ": \"" + url + "\"");
}

}  // namespace

bool CognitoEndpoint::IsKnownRegion(std::string_view regionName) {
    return std::find(Regions.begin(), Regions.end(), regionName) != Regions.end();
}

void CognitoEndpoint::RequireRegion(std::string_view regionName) {
    if (!IsKnownRegion(regionName)) throw std::invalid_argument("Invalid region name: " + std::string(regionName));
}

std::string CognitoEndpoint::UserPoolUrl(const AuthenticationConfig& config) {
    RequireRegion(config.RegionName);
    std::string url = config.UserPoolEndpointTemplate;
    // The search resumes behind the inserted region: in "a.{0}.b" with "eu-west-1" the match at 2
    // is replaced and the next search starts at 11.
    for (std::size_t at = url.find("{0}"); at != std::string::npos;
         at = url.find("{0}", at + config.RegionName.size())) {
        url.replace(at, 3, config.RegionName);
    }
    RequireSecureUrl(url, "user pool");
    return url;
}

std::string CognitoEndpoint::Issuer(const AuthenticationConfig& config) {
    // Trailing slashes are dropped so that exactly one stands before the pool id; token issuers
    // are compared as text, where a doubled slash would count as a difference.
    std::string url = UserPoolUrl(config);
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url + "/" + config.UserPoolId;
}

void CognitoEndpoint::RequireSecureUrl(const std::string& url, std::string_view what) {
    for (const char c : url) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and be
        // refused as control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) Refuse(what, url, "holds blanks or control characters");
    }
    const std::string lower = Lower(url);
    std::size_t hostStart = 0;
    bool plain = false;
    if (lower.rfind("https://", 0) == 0) {
        hostStart = 8;
    } else if (lower.rfind("http://", 0) == 0) {
        hostStart = 7;
        plain = true;
    } else {
        Refuse(what, url, "is not an absolute https address");
    }
    const std::size_t authorityEnd = std::min(lower.find_first_of("/?#", hostStart), lower.size());
    const std::string authority = lower.substr(hostStart, authorityEnd - hostStart);
    if (authority.empty()) Refuse(what, url, "names no host");
    // Must come before the port is cut off: "localhost:x@other" would otherwise shrink to
    // "localhost" and be accepted over plain http.
    if (authority.find('@') != std::string::npos) Refuse(what, url, "carries user information");
    if (!plain) return;

    std::string host = authority;
    // A bracketed IPv6 host contains colons itself, so it is cut after the "]": "[::1]:9000"
    // becomes "[::1]".
    if (host.front() == '[') {
        host = host.substr(0, host.find(']') == std::string::npos ? host.size() : host.find(']') + 1);
    } else if (const auto colon = host.find(':'); colon != std::string::npos) {
        host = host.substr(0, colon);
    }
    if (host != "127.0.0.1" && host != "localhost" && host != "[::1]") {
        Refuse(what, url, "must use https (plain http is for 127.0.0.1 and localhost only)");
    }
}

}  // namespace Game::Auth
