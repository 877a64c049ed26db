#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DatabaseWorker.h"
#include "OpenIdTokenValidator.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Services/EmbeddedGameServices.h"

namespace Platform::Services {

// The state of EmbeddedGameServices, all of it on the main thread except the worker's
// database. Worker jobs capture copies of what they read, never this.
struct EmbeddedGameServices::Implementation {
    struct Session {
        std::string PlayerId;
        // The sign-in's verified identity, which join tickets are bound to.
        Detail::VerifiedIdentity Identity;
        std::string AccessToken;
        // Ends this session's expiry wait; replaced at each sign-in.
        std::shared_ptr<Async::CancellationTokenSource> Lifetime;
    };

    Implementation(EmbeddedServicesOptions options, std::shared_ptr<Http::IHttpClient> http);

    // Raise ServicesException NotInitialized / NotSignedIn.
    void RequireInitialized() const;
    const Session& RequireSession() const;
    // The session of a game server's sign-in: NotSignedIn without one, PermissionDenied
    // for any other sign-in.
    const Session& RequireServer() const;
    // The game-services player of a student this object admitted; NotFound otherwise.
    std::string AdmittedPlayer(const std::string& studentId) const;
    // The open database of a job; NotInitialized before InitializeAsync opened it.
    static Sqlite::SqliteConnection& Database(Detail::DatabaseWorker::DatabaseSlot& slot);

    Async::Task<void> StartAsync(InitializationOptions options);
    // Runs the shared start and settles State and Starting with its outcome.
    Async::Task<void> RunStartAsync(InitializationOptions options);
    void EndSession();
    Async::Task<void> ExpireAfterAsync(double seconds, Async::CancellationToken cancellation);
    Async::Task<void> PollBalancesAsync(Async::CancellationToken cancellation);
    // Unix milliseconds of Options.Clock, or of this machine's clock.
    std::int64_t Now() const;
    // Every SessionRefreshSeconds, keeps this object's published sessions live, until
    // this object goes; a failed refresh is logged and the next one tries again.
    Async::Task<void> RefreshSessionsAsync(Async::CancellationToken cancellation);
    Async::Task<PlayerBalance> ChangeBalanceAsync(std::string currencyId, std::int64_t delta,
                                                  Async::CancellationToken cancellation);

    const EmbeddedServicesOptions Options;
    Detail::DatabaseWorker Worker;
    Detail::OpenIdTokenValidator Validator;
    // Names this object in the balance change log, so that its poll skips its own changes.
    const std::string SourceId;
    // Cancelled first at destruction: every wait of this object's own coroutines ends.
    Async::CancellationTokenSource Lifetime;

    ServicesState State = ServicesState::Uninitialized;
    InitializationOptions Started;
    std::shared_ptr<Async::TaskCompletionSource<void>> Starting;
    std::exception_ptr LastStartFailure;

    std::optional<Session> CurrentSession;
    bool SessionExpired = false;

    std::vector<CurrencyDefinition> Currencies;
    bool Polling = false;
    // Whether this object has published a session (the refresh runs, the worker's final
    // job removes them).
    bool Publishing = false;
    std::int64_t LastSeenChange = 0;
    // The students whose join tickets this object redeemed, and their game-services
    // players: the students a server may spend and grant for. A later ticket of the same
    // student replaces the entry.
    std::map<std::string, std::string> AdmittedPlayers;

    ServicesEvent<> SignedInEvent;
    ServicesEvent<> SignedOutEvent;
    ServicesEvent<> ExpiredEvent;
    ServicesEvent<std::exception_ptr> SignInFailedEvent;
    ServicesEvent<std::string> BalanceUpdatedEvent;
};

}  // namespace Platform::Services
