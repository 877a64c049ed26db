#pragma once

#include <optional>
#include <string>

namespace Game::Logs {

// The address of a project on the error-reporting service,
// "<scheme>://<publicKey>[:<secretKey>]@<host>[:<port>][/<path>]/<projectId>".
// The keys are secrets: nothing here puts them into a text meant for a log.
class SentryDsn {
public:
    static constexpr const char* AuthHeaderName = "X-Sentry-Auth";
    static constexpr int ProtocolVersion = 7;

    // Nothing when the text is not such an address (scheme other than http or https, no
    // key, no host or no project id).
    static std::optional<SentryDsn> Parse(const std::string& text);

    const std::string& ProjectId() const { return _projectId; }
    // "<scheme>://<host>[:<port>][/<path>]/api/<projectId>/store/"
    std::string StoreUrl() const;
    // "<scheme>://<host>[:<port>][/<path>]/api/<projectId>/envelope/"
    std::string EnvelopeUrl() const;
    // "Sentry sentry_version=7, sentry_client=<client>, sentry_key=<publicKey>"
    // (and ", sentry_secret=<secretKey>" when the address has one).
    std::string AuthHeaderValue(const std::string& client) const;

private:
    std::string ApiBase() const;

    std::string _scheme;
    std::string _publicKey;
    std::string _secretKey;
    std::string _host;        // with the port, when given
    std::string _pathPrefix;  // "" or "/some/path"
    std::string _projectId;
};

}  // namespace Game::Logs
