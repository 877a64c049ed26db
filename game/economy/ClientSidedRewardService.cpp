/*
 * Pays out rewards through the economy service and reports for each one whether it was paid.
 * Currency is the one kind it can pay; other kinds and invalid entries are logged and come back as
 * failed.
 */
#include "game/economy/ClientSidedRewardService.h"

#include <fmt/format.h>

#include "Platform/Log/Debug.h"

namespace Game::Economy {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

ClientSidedRewardService::ClientSidedRewardService(Platform::Di::IObjectResolver& resolver)
    : _economy(resolver.Resolve<IGameEconomyServiceCollection>()) {}

// Does not look at the token: cancellation takes effect between rewards, and a payment that has
// begun is carried through to its answer.
Task<ClientSidedRewardService::RewardOutcome> ClientSidedRewardService::GiveRewardAsync(GameRewardEntry reward,
                                                                                        CancellationToken) {
    if (reward.Type != GameItemKind::Currency) {
        Platform::Log::Debug::LogError(fmt::format(
            "Unsupported reward type: {}",
            reward.Type == GameItemKind::Item ? std::string("Item") : std::to_string(static_cast<int>(reward.Type))));
        // The reward is moved into the outcome after the log message has read it, and the caller
        // gets it back with the failure.
        co_return RewardOutcome{std::move(reward), false};
    }
    if (!reward.IsValidData()) {
        Platform::Log::Debug::LogError(fmt::format("Invalid reward data: {}", reward.ToString()));
        co_return RewardOutcome{std::move(reward), false};
    }
    // IsValidData keeps the amount within the signed 32-bit range.
    Task<Base::Results::APIResponse<>> changing =
        _economy->ChangeCurrencyAsync(reward.CurrencyType, static_cast<std::int32_t>(reward.Amount));
    const Base::Results::APIResponse<> response = co_await changing;
    co_return RewardOutcome{std::move(reward), response.Success()};
}

// Inputs: the rewards and the token. State: none kept between calls. Output: one outcome
// per reward, in order, so a caller that retries pays only what failed.
Task<std::vector<ClientSidedRewardService::RewardOutcome>> ClientSidedRewardService::GiveRewardsAsync(
    std::vector<GameRewardEntry> rewards, CancellationToken cancellationToken) {
    std::vector<RewardOutcome> outcomes;
    outcomes.reserve(rewards.size());
    for (GameRewardEntry& reward : rewards) {
        if (cancellationToken.IsCancellationRequested()) {
            // Cancelled rewards still get an outcome. With three rewards and a cancellation after
            // the first, the result holds three entries and the last two are false.
            outcomes.emplace_back(std::move(reward), false);
            continue;
        }
        bool raised = false;
        try {
            // Passes a copy, so the original is still whole if the payment throws and can be moved
            // into the failed outcome below.
            Task<RewardOutcome> giving = GiveRewardAsync(reward, cancellationToken);
            outcomes.push_back(co_await giving);
        } catch (...) {
            Platform::Log::Debug::LogException(std::current_exception());
            // One reward's exception is logged and ends here, and the loop goes on to the next.
            raised = true;
        }
        if (raised) outcomes.emplace_back(std::move(reward), false);
    }
    co_return outcomes;
}

}  // namespace Game::Economy
