#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/economy/api/BaseGameEconomyService.h"
#include "game/economy/api/IAdminCurrencyChangeService.h"
#include "game/platformdata/api/Fwd.h"
#include "game/platformdata/api/Push/IServerSubscriptionMessageService.h"
#include "game/platformdata/api/Push/ISubscriptionMessageHandler.h"
#include "game/startup/api/GameLoad/IStateContainer.h"

namespace Game::Economy {

// Diamond, the learning platform's currency. Its balance comes from the learning stack
// and from the platform's pushed transaction messages; a local change goes to the
// session's game server, which records it on the platform, and the platform's pushed
// message later sets the authoritative balance.
//
// The game server is optional: a single-player session has none, and a Diamond change
// there fails (its optimistic value taken back) instead of vanishing.
class PlatformEconomyService final : public BaseGameEconomyService,
                                     public Game::PlatformData::ISubscriptionMessageHandler {
public:
    static constexpr const char* PlatformRemoteCurrencyChangeSource = "GraphQl Subscription";

    // Resolves IStateContainer, IServerSubscriptionMessageService (registers itself there),
    // the asynchronous subscriber of GameStudentDataLoadedEventArgs and, when there is one,
    // IAdminCurrencyChangeService.
    explicit PlatformEconomyService(Platform::Di::IObjectResolver& resolver);
    ~PlatformEconomyService() override;

    bool IsCurrencySupported(GameCurrencyType currencyType) const override;
    Platform::Async::Task<bool> InitializeAsync(Platform::Async::CancellationToken cancellationToken) override;
    std::pair<std::int64_t, std::int64_t> GetBalanceLimits(GameCurrencyType currencyType) const override;
    // Sends the change to the game server; the cached balance (0 when none). Raises when
    // it could not be sent.
    Platform::Async::Task<std::int64_t> ChangeCurrencyInternalAsync(GameCurrencyType currencyType,
                                                                    std::int32_t changeAmount) override;
    // Always raises: clients never set the platform's balance.
    Platform::Async::Task<std::int64_t> SetCurrencyInternalAsync(GameCurrencyType currencyType,
                                                                 std::int64_t newBalance) override;
    Platform::Async::Task<std::map<GameCurrencyType, std::int64_t>> GetCurrenciesBalancesAsync(
        Platform::Async::CancellationToken cancellationToken) override;

    bool ShouldHandle(const Game::PlatformData::LearningAppMessage& message) override;
    // A transaction of the Diamond's platform currency sets the Diamond balance and is
    // announced as a remote change; any other currency, or a payload that does not read,
    // changes nothing.
    Platform::Async::Task<void> HandleAsync(
        std::shared_ptr<const Game::PlatformData::LearningAppMessage> message) override;

    void Dispose() override;

protected:
    std::string ServiceName() const override { return "PlatformEconomyService"; }

private:
    Platform::Async::Task<void> OnStudentDataLoaded(
        std::shared_ptr<const Game::PlatformData::GameStudentDataLoadedEventArgs> args);

    std::shared_ptr<IAdminCurrencyChangeService> _adminCurrencyChange;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Game::PlatformData::IServerSubscriptionMessageService> _messages;
    Platform::Bus::SubscriptionBag _ownSubscriptions;
    bool _registered = false;
};

}  // namespace Game::Economy
