#pragma once

#include <map>
#include <memory>
#include <string>

#include "JsonWebKeySet.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Http/IHttpClient.h"
#include "Platform/Services/EmbeddedServicesOptions.h"

namespace Platform::Services::Detail {

// The key sets of the issuers, fetched over HTTP from "<issuer>/.well-known/jwks.json"
// and kept for KeySetCacheSeconds of frame-loop real time. Main thread only.
class KeySetCache {
public:
    KeySetCache(std::shared_ptr<Http::IHttpClient> http, const EmbeddedServicesOptions& options);

    // The issuer's set; fetched when none is kept, when the kept one is older than the
    // cache time, or when refresh is set and the kept one is older than the least time
    // between two fetches. Raises ServicesException: InvalidArgument for an issuer that is
    // neither https nor loopback http, NoInternetConnection when the fetch fails in
    // transport, InvalidToken when the answer is no key set.
    Async::Task<std::shared_ptr<const JsonWebKeySet>> GetAsync(std::string issuer, bool refresh,
                                                               Async::CancellationToken cancellation);

    // Whether the address may serve keys: https, or http to 127.0.0.1 or localhost.
    static bool IsAllowedIssuer(const std::string& issuer);

private:
    struct Entry {
        std::shared_ptr<const JsonWebKeySet> Set;
        double FetchedAt = 0;
    };

    static double Now();

    std::shared_ptr<Http::IHttpClient> _http;
    const EmbeddedServicesOptions& _options;
    std::map<std::string, Entry> _entries;
};

}  // namespace Platform::Services::Detail
