/*
 * Hands out an issuer's signing keys from a map of kept sets and goes to the network only when
 * that map can't answer. GetAsync checks the issuer, tries the kept entry, then fetches, checks
 * and parses the answer before storing it. Since storing is the last step, a failed or cancelled
 * fetch leaves the earlier entry as it was.
 */
#include "KeySetCache.h"

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Services/ServicesException.h"

namespace Platform::Services::Detail {

namespace {

// The character after the prefix must end the host name: past localhost, ":8080" and "/pool" are
// accepted, while ".example" fails because the host goes on.
bool StartsWithHost(const std::string& url, const std::string& prefix) {
    if (url.rfind(prefix, 0) != 0) return false;
    if (url.size() == prefix.size()) return true;
    const char next = url[prefix.size()];
    return next == ':' || next == '/';
}

// Trailing slashes go first, so an issuer written with or without one leads to the same URL; the
// cache still keys its entry by the issuer as given.
std::string KeySetUrl(std::string issuer) {
    while (!issuer.empty() && issuer.back() == '/') issuer.pop_back();
    return issuer + "/.well-known/jwks.json";
}

}  // namespace

// The options are held by reference and must outlive the cache.
KeySetCache::KeySetCache(std::shared_ptr<Http::IHttpClient> http, const EmbeddedServicesOptions& options)
    : _http(std::move(http)), _options(options) {}

bool KeySetCache::IsAllowedIssuer(const std::string& issuer) {
    if (issuer.rfind("https://", 0) == 0 && issuer.size() > 8) return true;
    return StartsWithHost(issuer, "http://127.0.0.1") || StartsWithHost(issuer, "http://localhost");
}

double KeySetCache::Now() { return Async::PlayerLoop::Require().Clock().RealtimeSinceStartup(); }

Async::Task<std::shared_ptr<const JsonWebKeySet>> KeySetCache::GetAsync(std::string issuer, bool refresh,
                                                                        Async::CancellationToken cancellation) {
    if (!IsAllowedIssuer(issuer)) {
        throw ServicesException(ServicesErrorReason::InvalidArgument,
                                "The issuer " + issuer + " is neither https nor on this machine");
    }
    if (const auto kept = _entries.find(issuer); kept != _entries.end()) {
        // With a cache time of 3600 and a least gap of 60, a set aged 90 is returned to a plain
        // call but fetched anew for refresh; aged 30, it is returned to both.
        const double age = Now() - kept->second.FetchedAt;
        const bool stale = age >= _options.KeySetCacheSeconds;
        const bool mayRefresh = refresh && age >= _options.KeySetRefetchMinSeconds;
        if (!stale && !mayRefresh) co_return kept->second.Set;
    }
    if (!_http) throw ServicesException(ServicesErrorReason::NoInternetConnection, "No HTTP client to fetch keys with");

    Http::HttpRequest request;
    request.Url = KeySetUrl(issuer);
    request.TimeoutSeconds = _options.KeySetTimeoutSeconds;
    Async::Task<Http::HttpResponse> sending = _http->SendAsync(std::move(request), cancellation);
    const Http::HttpResponse response = co_await sending;
    // Tested before Error, so a cancelled call isn't reported as a lost connection.
    if (response.Cancelled) throw Async::OperationCanceledException();
    if (!response.Error.empty()) {
        throw ServicesException(ServicesErrorReason::NoInternetConnection,
                                "The signing keys of " + issuer + " could not be fetched: " + response.Error);
    }
    if (!response.IsSuccess()) {
        throw ServicesException(
            ServicesErrorReason::InvalidToken,
            "The signing keys of " + issuer + " could not be fetched: HTTP " + std::to_string(response.StatusCode));
    }
    if (response.Body.size() > _options.MaxKeySetBytes) {
        throw ServicesException(ServicesErrorReason::InvalidToken, "The key set of " + issuer + " is too large");
    }
    std::string error;
    auto parsed = JsonWebKeySet::Parse(response.Body, error);
    if (!parsed) {
        throw ServicesException(ServicesErrorReason::InvalidToken, "The signing keys of " + issuer + ": " + error);
    }
    auto set = std::make_shared<const JsonWebKeySet>(std::move(*parsed));
    // The time is read again after the await, so the age counts from arrival. Callers still
    // holding a replaced set keep it alive through their shared_ptr.
    _entries[issuer] = Entry{set, Now()};
    co_return set;
}

}  // namespace Platform::Services::Detail
