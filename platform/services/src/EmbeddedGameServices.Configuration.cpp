/*
 * Answers remote-config reads and cloud-code calls from the local database instead of a hosted
 * service. Both go through the worker to ConfigurationStore; a cloud-code call then needs a
 * matching implementation in this code as well, and ServerTime is the one there is.
 */
#include "Platform/Services/EmbeddedGameServices.h"

#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "ConfigurationStore.h"
#include "EmbeddedServicesImplementation.h"
#include "Platform/Services/ServicesException.h"

namespace Platform::Services {

using Async::CancellationToken;
using Async::Task;
using Detail::ConfigurationStore;
using Detail::DatabaseWorker;

namespace {

// {"timestamp": Unix seconds, "formattedDate": "yyyy-MM-ddTHH:mm:ssZ"} of this machine's
// UTC clock.
std::string ServerTime() {
    const auto now = std::chrono::system_clock::now();
    // Both fields come from this one value in whole seconds, so they cannot disagree. For 0 the
    // text is {"formattedDate":"1970-01-01T00:00:00Z","timestamp":0}.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The format gives 20 characters for a four-digit year, and the terminating null makes 21.
    char formatted[32];
    std::strftime(formatted, sizeof formatted, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return nlohmann::json{{"timestamp", static_cast<std::int64_t>(seconds)}, {"formattedDate", formatted}}.dump();
}

}  // namespace

Task<RemoteConfigValues> EmbeddedGameServices::FetchConfigsAsync(RemoteConfigAttributes,
                                                                 CancellationToken cancellation) {
    // Initialization is enough here; no player has to be signed in. The attributes parameter has
    // no name and does not affect the values.
    _impl->RequireInitialized();
    std::function<std::map<std::string, std::string>(DatabaseWorker::DatabaseSlot&)> read =
        [](DatabaseWorker::DatabaseSlot& slot) {
            return ConfigurationStore::RemoteConfig(Implementation::Database(slot));
        };
    Task<std::map<std::string, std::string>> reading = _impl->Worker.RunAsync(std::move(read), cancellation);
    std::map<std::string, std::string> values = co_await reading;
    co_return RemoteConfigValues(std::move(values));
}

Task<std::string> EmbeddedGameServices::CallEndpointAsync(std::string function, std::string,
                                                          CancellationToken cancellation) {
    // Called only for its check; the answer does not depend on the player.
    _impl->RequireSession();
    std::function<bool(DatabaseWorker::DatabaseSlot&)> exists = [function](DatabaseWorker::DatabaseSlot& slot) {
        return ConfigurationStore::HasFunction(Implementation::Database(slot), function);
    };
    Task<bool> looking = _impl->Worker.RunAsync(std::move(exists), cancellation);
    const bool found = co_await looking;
    // The database decides first: a function it does not list is NotFound even if it is
    // implemented below. A listed one without an implementation is NotFound too, with a different
    // message.
    if (!found) {
        throw ServicesException(ServicesErrorReason::NotFound,
                                "The cloud-code function " + function + " does not exist");
    }
    if (function == "GetServerTime") co_return ServerTime();
    throw ServicesException(ServicesErrorReason::NotFound,
                            "The cloud-code function " + function + " has no implementation on this machine");
}

}  // namespace Platform::Services
