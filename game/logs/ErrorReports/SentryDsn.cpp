/*
 * Splits a service address into its parts and builds from them the URLs and the authentication
 * header that requests need. Parse works from left to right and gives up at the first part that
 * does not fit, so an address it returns has a scheme, a public key, a host and a project id.
 */
#include "game/logs/ErrorReports/SentryDsn.h"

namespace Game::Logs {

std::optional<SentryDsn> SentryDsn::Parse(const std::string& text) {
    SentryDsn dsn;
    const auto schemeEnd = text.find("://");
    if (schemeEnd == std::string::npos) return std::nullopt;
    dsn._scheme = text.substr(0, schemeEnd);
    if (dsn._scheme != "https" && dsn._scheme != "http") return std::nullopt;

    const std::string rest = text.substr(schemeEnd + 3);
    const auto at = rest.find('@');
    const auto firstSlash = rest.find('/');
    // The "@" must stand before the first slash. In "host/a@b/1" it belongs to the path, so that
    // text has no key.
    if (at == std::string::npos || (firstSlash != std::string::npos && firstSlash < at)) return std::nullopt;
    const std::string keys = rest.substr(0, at);
    const auto colon = keys.find(':');
    // Without a colon the count is npos, and the whole text becomes the public key.
    dsn._publicKey = keys.substr(0, colon);
    if (colon != std::string::npos) dsn._secretKey = keys.substr(colon + 1);
    if (dsn._publicKey.empty()) return std::nullopt;

    std::string location = rest.substr(at + 1);
    // Drops one trailing slash, which would otherwise leave the project id empty.
    if (!location.empty() && location.back() == '/') location.pop_back();
    const auto hostEnd = location.find('/');
    if (hostEnd == std::string::npos || hostEnd == 0) return std::nullopt;
    dsn._host = location.substr(0, hostEnd);
    // For "host:9000/errors/42" the host is "host:9000", the path "/errors/42", the prefix
    // "/errors" and the project id "42". For "host/42" the prefix is empty.
    const std::string path = location.substr(hostEnd);  // "/.../<projectId>"
    const auto lastSlash = path.rfind('/');
    dsn._projectId = path.substr(lastSlash + 1);
    dsn._pathPrefix = path.substr(0, lastSlash);
    if (dsn._projectId.empty() || dsn._host.find_first_of("?# ") != std::string::npos ||
        dsn._projectId.find_first_of("?# ") != std::string::npos) {
        return std::nullopt;
    }
    return dsn;
}

// The prefix stays ahead of the fixed part: "/errors" and "42" give "/errors/api/42".
std::string SentryDsn::ApiBase() const { return _scheme + "://" + _host + _pathPrefix + "/api/" + _projectId; }

std::string SentryDsn::StoreUrl() const { return ApiBase() + "/store/"; }

std::string SentryDsn::EnvelopeUrl() const { return ApiBase() + "/envelope/"; }

std::string SentryDsn::AuthHeaderValue(const std::string& client) const {
    std::string value = "Sentry sentry_version=" + std::to_string(ProtocolVersion) + ", sentry_client=" + client +
                        ", sentry_key=" + _publicKey;
    if (!_secretKey.empty()) value += ", sentry_secret=" + _secretKey;
    return value;
}

}  // namespace Game::Logs
