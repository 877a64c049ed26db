#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"
#include "game/economy/api/IGameEconomyServiceCollection.h"

namespace Game::Economy::Testing {

// The balances as the economy's front shows them, cached and fetched alike, as the test
// sets them; spending and setting change them here at once and succeed unless the test
// sets ChangeError, and each change is noted.
class FakeEconomyCollection final : public IGameEconomyServiceCollection {
public:
    Platform::Async::Task<std::map<GameCurrencyType, std::int64_t>> GetCurrenciesBalancesAsync(
        Platform::Async::CancellationToken) override {
        return Platform::Async::FromResult(Balances);
    }
    Platform::Async::Task<Base::Results::APIResponse<>> ChangeCurrencyAsync(GameCurrencyType currency,
                                                                            std::int32_t change) override {
        Changes.emplace_back(currency, change);
        if (ChangeError) return Platform::Async::FromResult(Base::Results::APIResponse<>::FromError(*ChangeError));
        Balances[currency] += change;
        return Platform::Async::FromResult(Base::Results::APIResponse<>::FromSuccess());
    }
    Platform::Async::Task<Base::Results::APIResponse<>> SetCurrencyAsync(GameCurrencyType currency,
                                                                         std::int64_t amount) override {
        Balances[currency] = amount;
        return Platform::Async::FromResult(Base::Results::APIResponse<>::FromSuccess());
    }
    bool TryGetCachedBalance(GameCurrencyType currency, std::int64_t& balance) const override {
        const auto found = Balances.find(currency);
        balance = found == Balances.end() ? 0 : found->second;
        return found != Balances.end();
    }

    std::map<GameCurrencyType, std::int64_t> Balances;
    std::vector<std::pair<GameCurrencyType, std::int32_t>> Changes;
    // When set, every change is noted and then refused with this error, the balance kept.
    std::optional<std::string> ChangeError;
};

}  // namespace Game::Economy::Testing
