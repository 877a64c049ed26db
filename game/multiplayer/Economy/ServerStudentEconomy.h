#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "Platform/Services/IEconomy.h"
#include "Platform/Services/IServerEconomy.h"
#include "game/multiplayer/api/Economy/IServerStudentEconomy.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"

namespace Game::Multiplayer {

// The server's economy for its students over the game services' server calls. It keeps
// the runner of the last ready session and checks each call's student against that
// session's connected players (their checked identities) before anything reaches the
// services; the services check again that this process holds a server's sign-in and
// admitted the student. Currencies are named by the services' ids that the game maps to
// its GameCurrencyType ("COINS", "PET_FOOD"), read once from the economy configuration.
// Every refusal and failure is logged once, naming the operation and the student.
class ServerStudentEconomy final : public IServerStudentEconomy, public Platform::Di::IDisposable {
public:
    // Resolves the ready event's subscriber, and the services' server economy and economy
    // when the program has them (without: every call answers Unavailable, logged).
    explicit ServerStudentEconomy(Platform::Di::IObjectResolver& resolver);
    ServerStudentEconomy(std::shared_ptr<Platform::Services::IServerEconomy> services,
                         std::shared_ptr<Platform::Services::IEconomy> economy,
                         std::shared_ptr<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>> ready);
    ~ServerStudentEconomy() override;

    Platform::Async::Task<ServerEconomyResult> GetInventoryAsync(
        std::string studentId, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<ServerEconomyResult> DebitAsync(
        std::string studentId, Game::Economy::GameCurrencyType currency, std::int32_t amount,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<ServerEconomyResult> PurchaseItemAsync(
        std::string studentId, std::string itemId, Platform::Async::CancellationToken cancellationToken) override;
    void Dispose() override;

    // Whether the student is a connected player of the running server or host session.
    bool IsConnected(const std::string& studentId) const;

private:
    // The services' id of the currency; none when they configure none the game maps to it.
    Platform::Async::Task<std::optional<std::string>> CurrencyIdAsync(
        Game::Economy::GameCurrencyType currency, Platform::Async::CancellationToken cancellationToken);
    // The result of a refusal or failure, logged.
    static ServerEconomyResult Refuse(const std::string& operation, const std::string& studentId,
                                      ServerEconomyRefusal refusal, const std::string& message);
    static ServerEconomyResult Unavailable(const std::string& operation, const std::string& studentId,
                                           const std::string& message);
    static ServerEconomyResult FromFailure(const std::string& operation, const std::string& studentId,
                                           std::exception_ptr failure);

    std::shared_ptr<Platform::Services::IServerEconomy> _services;
    std::shared_ptr<Platform::Services::IEconomy> _economy;
    Platform::Net::NetworkRunnerHandle _runner;
    Platform::Bus::SubscriptionBag _subscriptions;
    bool _currenciesSynced = false;
};

}  // namespace Game::Multiplayer
