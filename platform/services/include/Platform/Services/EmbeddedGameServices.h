#pragma once

#include <filesystem>
#include <memory>

#include "Platform/Http/IHttpClient.h"
#include "Platform/Services/EmbeddedServicesOptions.h"
#include "Platform/Services/ICloudCode.h"
#include "Platform/Services/ICloudSave.h"
#include "Platform/Services/IEconomy.h"
#include "Platform/Services/IJoinTickets.h"
#include "Platform/Services/IMatchmaker.h"
#include "Platform/Services/IPlayerAuthentication.h"
#include "Platform/Services/IRemoteConfig.h"
#include "Platform/Services/IServerEconomy.h"
#include "Platform/Services/IServicesCore.h"
#include "Platform/Services/ISessionDirectory.h"

namespace Platform::Services {

// The game-services backend on this machine: one SQLite database per environment in the
// data folder (docs/wire/game-services.md), seeded from the fixture file the first time a
// database is used. Several processes of one machine (a server and its clients) may use
// one database at once: each call is one transaction, a locked database is waited for at
// most the busy time, and a balance change made by one process reaches the others'
// BalanceUpdated at their next poll of the change log.
//
// Threads: calls are made and complete on the main thread; the database is touched only
// by this object's own worker thread, one call at a time in call order. The key sets of
// the identity providers come through the HTTP client.
//
// The matchmaker, the session directory and the join tickets are shared the same way: a
// server process and its players' processes on one database find each other's matches,
// sessions and tickets. This object's published sessions are refreshed every
// SessionRefreshSeconds while it lives and removed when it is destroyed.
//
// Destroy it before the frame loop it was used on.
class EmbeddedGameServices final : public IServicesCore,
                                   public IPlayerAuthentication,
                                   public ICloudSave,
                                   public IRemoteConfig,
                                   public ICloudCode,
                                   public IEconomy,
                                   public IMatchmaker,
                                   public ISessionDirectory,
                                   public IJoinTickets,
                                   public IServerEconomy {
public:
    EmbeddedGameServices(EmbeddedServicesOptions options, std::shared_ptr<Http::IHttpClient> http);
    ~EmbeddedGameServices() override;
    EmbeddedGameServices(const EmbeddedGameServices&) = delete;
    EmbeddedGameServices& operator=(const EmbeddedGameServices&) = delete;

    // The database of an environment: DataFolder / (environment + ".sqlite3").
    std::filesystem::path DatabasePath(const std::string& environmentName) const;
    // Environment names become file names: 1 to 64 letters, digits, "-" and "_".
    static bool IsValidEnvironmentName(const std::string& environmentName);

    // IServicesCore
    Async::Task<void> InitializeAsync(InitializationOptions options, Async::CancellationToken cancellation) override;
    ServicesState State() const override;
    const InitializationOptions& Options() const override;

    // IPlayerAuthentication
    bool IsSignedIn() const override;
    bool IsAuthorized() const override;
    bool IsExpired() const override;
    std::string AccessToken() const override;
    std::optional<PlayerInfo> Player() const override;
    Async::Task<void> SignInWithOpenIdConnectAsync(std::string providerName, std::string idToken, SignInOptions options,
                                                   Async::CancellationToken cancellation) override;
    void SignOut(bool clearCredentials) override;
    Async::Task<std::string> GetPlayerNameAsync(bool autoGenerate, Async::CancellationToken cancellation) override;
    Async::Task<std::string> UpdatePlayerNameAsync(std::string name, Async::CancellationToken cancellation) override;
    ServicesEvent<>& SignedIn() override;
    ServicesEvent<>& SignedOut() override;
    ServicesEvent<>& Expired() override;
    ServicesEvent<std::exception_ptr>& SignInFailed() override;

    // ICloudSave
    Async::Task<void> SaveAsync(std::map<std::string, std::string> values,
                                Async::CancellationToken cancellation) override;
    Async::Task<std::map<std::string, std::string>> LoadAsync(std::set<std::string> keys,
                                                              Async::CancellationToken cancellation) override;
    Async::Task<void> DeleteAsync(std::string key, Async::CancellationToken cancellation) override;
    Async::Task<std::vector<std::string>> ListAllKeysAsync(Async::CancellationToken cancellation) override;
    Async::Task<void> DeleteAllAsync(Async::CancellationToken cancellation) override;

    // IRemoteConfig
    Async::Task<RemoteConfigValues> FetchConfigsAsync(RemoteConfigAttributes attributes,
                                                      Async::CancellationToken cancellation) override;

    // ICloudCode: "GetServerTime" answers {"timestamp": Unix seconds, "formattedDate":
    // ISO 8601 UTC} from this machine's clock, when the fixture lists it.
    Async::Task<std::string> CallEndpointAsync(std::string function, std::string argumentsJson,
                                               Async::CancellationToken cancellation) override;

    // IEconomy
    Async::Task<void> SyncConfigurationAsync(Async::CancellationToken cancellation) override;
    std::vector<CurrencyDefinition> GetCurrencies() const override;
    Async::Task<std::vector<PlayerBalance>> GetBalancesAsync(Async::CancellationToken cancellation) override;
    Async::Task<PlayerBalance> GetBalanceAsync(std::string currencyId, Async::CancellationToken cancellation) override;
    Async::Task<PlayerBalance> IncrementBalanceAsync(std::string currencyId, std::int32_t amount,
                                                     Async::CancellationToken cancellation) override;
    Async::Task<PlayerBalance> DecrementBalanceAsync(std::string currencyId, std::int32_t amount,
                                                     Async::CancellationToken cancellation) override;
    Async::Task<PlayerBalance> SetBalanceAsync(std::string currencyId, std::int64_t balance,
                                               Async::CancellationToken cancellation) override;
    Async::Task<std::vector<std::string>> GetInventoryAsync(Async::CancellationToken cancellation) override;
    ServicesEvent<std::string>& BalanceUpdated() override;

    // IMatchmaker: the ticket's queue must be one of the fixture's (else NotFound); a
    // player must be signed in (NotSignedIn).
    Async::Task<std::string> CreateTicketAsync(std::vector<MatchmakerPlayer> players, MatchmakerTicketOptions options,
                                               Async::CancellationToken cancellation) override;
    Async::Task<MatchmakerTicketStatus> GetTicketAsync(std::string ticketId,
                                                       Async::CancellationToken cancellation) override;
    Async::Task<void> DeleteTicketAsync(std::string ticketId, Async::CancellationToken cancellation) override;

    // ISessionDirectory
    Async::Task<void> PublishSessionAsync(SessionEntry entry, Async::CancellationToken cancellation) override;
    Async::Task<void> RemoveSessionAsync(std::string name, Async::CancellationToken cancellation) override;
    Async::Task<std::optional<SessionEntry>> ResolveSessionAsync(std::string lobby, std::string name,
                                                                 Async::CancellationToken cancellation) override;

    // IJoinTickets
    Async::Task<std::string> IssueJoinTicketAsync(std::string sessionName,
                                                  Async::CancellationToken cancellation) override;
    Async::Task<JoinTicketRedemption> RedeemJoinTicketAsync(std::string ticket, std::string sessionName,
                                                            Async::CancellationToken cancellation) override;

    // IServerEconomy: the students are those whose join tickets this object redeemed.
    Async::Task<std::vector<std::string>> GetStudentInventoryAsync(std::string studentId,
                                                                   Async::CancellationToken cancellation) override;
    Async::Task<PlayerBalance> DebitStudentBalanceAsync(std::string studentId, std::string currencyId,
                                                        std::int32_t amount,
                                                        Async::CancellationToken cancellation) override;
    Async::Task<ItemPurchase> PurchaseItemForStudentAsync(std::string studentId, std::string itemId,
                                                          Async::CancellationToken cancellation) override;
    Async::Task<std::vector<CatalogueItem>> GetCatalogueAsync(Async::CancellationToken cancellation) override;

    struct Implementation;

private:
    std::unique_ptr<Implementation> _impl;
};

}  // namespace Platform::Services
