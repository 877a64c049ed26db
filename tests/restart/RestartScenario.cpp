/*
 * Plays one of two scenarios inside a running game and prints a single result line for a test to
 * read. Start hooks Poll into the engine's update loop; Poll waits until the root scope is built,
 * the game is ready and the inventory is loaded, then launches RunAsync once. Play earns coins,
 * buys an item and changes profile records in place, then leaves the game running; Check reports
 * what it finds of these and quits. Both resolve their services through the container Poll found,
 * and quitting cancels the token they share.
 */
#include "tests/restart/RestartScenario.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "game/economy/api/ICoinRewardService.h"
#include "game/economy/api/IGameEconomyServiceCollection.h"
#include "game/profile/api/BaseProfileData.h"
#include "game/profile/api/ClickedUIElementsSaveData.h"
#include "game/profile/api/DataGetFlags.h"
#include "game/profile/api/IUserProfileManager.h"
#include "game/shop/api/IInGameShopItemPurchaseService.h"
#include "game/shop/api/IPlayerInventory.h"
#include "game/shop/api/InGameShopsConfig.h"
#include "game/shop/api/ShopItems.h"
#include "game/startup/api/GameLoad/IStateContainer.h"

namespace App::Testing {

namespace {

using Game::Economy::GameCurrencyType;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

// Straight to the standard output, past the game's log handler, so the test reads the
// line as written.
void PrintLine(const std::string& line) {
    // Flushed at once: a piped stdout is buffered in blocks, and after Play the process runs on,
    // so the reader could wait for a line that is still in the buffer.
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// Turns a refused response into an exception, so that RunAsync reports it; the step's name opens
// the message, as in "the purchase: no reason given".
void Require(const Base::Results::APIResponse<>& response, const char* step) {
    if (!response.Success()) {
        throw std::runtime_error(fmt::format("{}: {}", step, response.Error().value_or("no reason given")));
    }
}

}  // namespace

RestartScenario::RestartScenario(Mode mode) : _mode(mode) {
    // Built alike in both modes: Check looks for the same ItemId that Play bought.
    _item = std::make_shared<Game::Shop::TowerDeco>();
    _item->Id = ItemId;
    _item->Name = "Restart check tower decoration";
    _item->RequiredCurrencyType = GameCurrencyType::Coin;
    _item->Price = ItemPrice;
}

void RestartScenario::Start(Platform::Engine::Engine& engine) {
    _engine = &engine;
    // Both callbacks capture this, so the scenario has to outlive the engine's use of them.
    // Cancelling on quit keeps Poll from starting a run during the shutdown and tells a running
    // one to stop.
    _quitting = Platform::Engine::Application::OnQuitting([this] { _lifetime.Cancel(); });
    engine.Loop().AddAction(Platform::Async::PlayerLoopTiming::Update, [this] { return Poll(); });
}

// Returns true while there is something left to wait for, and false once the run has started or
// the game is quitting. It runs on updates, so it must not block.
bool RestartScenario::Poll() {
    if (_started || _engine->HasQuit() || _lifetime.IsCancellationRequested()) return false;
    if (!_resolver) {
        const auto scopes = _engine->Scenes().FindObjectsOfType<RuntimeMainLifetimeScope>();
        if (scopes.empty() || !scopes.front()->IsBuilt()) return true;
        // A bare pointer that does not keep the container alive; the scope's container has to last
        // as long as the run does.
        _resolver = scopes.front()->Container().get();
        // Inside the branch that sets the resolver, so the item joins the shop's configuration
        // once and not on each poll. It happens before the run starts, so the item is listed by
        // the time Play buys it.
        _resolver->Resolve<Game::Shop::InGameShopsConfig>()->TowerDecos.push_back(_item);
    }
    const auto state = _resolver->Resolve<Game::Startup::IStateContainer>();
    if (state->GameState() != Game::Startup::GameState::GameReady) return true;
    // CheckAsync asks HasItem without waiting, so an inventory still loading could pass for one
    // without the item.
    if (!_resolver->Resolve<Game::Shop::IPlayerInventory>()->IsLoaded()) return true;
    _started = true;
    RunAsync(_lifetime.Token()).Forget();
    return false;
}

Task<void> RestartScenario::RunAsync(CancellationToken token) {
    try {
        // Play does not quit when it is done: the process goes on until it is stopped from
        // outside, which leaves the manner of stopping to the test.
        if (_mode == Mode::Play) {
            auto play = PlayAsync(token);
            co_await play;
        } else {
            auto check = CheckAsync(token);
            co_await check;
            Platform::Engine::Application::Quit(0);
        }
    } catch (const Platform::Async::OperationCanceledException&) {
        // A quit under way is no failure: it prints no failed line and does not ask for the
        // failure's exit code.
        throw;
    } catch (const std::exception& error) {
        PrintLine(fmt::format("{} {}", FailedLine, error.what()));
        Platform::Engine::Application::Quit(FailedExitCode);
    }
}

Task<void> RestartScenario::PlayAsync(CancellationToken token) {
    const auto rewards = _resolver->Resolve<Game::Economy::ICoinRewardService>();
    const auto purchases = _resolver->Resolve<Game::Shop::IInGameShopItemPurchaseService>();
    const auto profiles = _resolver->Resolve<Game::Profile::IUserProfileManager>();

    // One step at a time, each awaited before the next: the purchase follows a reward that has
    // been granted, and the first refusal ends the run. The purchase is given no token, so
    // cancelling does not reach it through this call.
    auto firstReward = rewards->GiveCoinRewardAsync(FirstRewardCoins, nullptr, "restart-check", true, token);
    Require(co_await firstReward, "the first coin reward");
    auto purchase = purchases->TryPurchaseItemAsync(_item, std::nullopt);
    Require(co_await purchase, "the purchase");
    auto secondReward = rewards->GiveCoinRewardAsync(SecondRewardCoins, nullptr, "restart-check", true, token);
    Require(co_await secondReward, "the second coin reward");

    // Cached (a new student's empty record is written at once), then changed in place.
    auto readClicks = profiles->TryGetOrFromDefaultAsync<Game::Profile::ClickedUIElementsSaveData>(
        std::make_shared<Game::Profile::ClickedUIElementsSaveData>(),
        Game::Profile::DataGetFlags::Clone | Game::Profile::DataGetFlags::Save, token);
    const auto clicks = co_await readClicks;
    if (!clicks.Found || !clicks.Data) throw std::runtime_error("the clicked elements could not be cached");

    // Changed in place, never set: only a write of every cached record stores them.
    auto read = profiles->TryGetDataAsync<Game::Profile::BaseProfileData>(token);
    const auto profile = co_await read;
    if (!profile.Found || !profile.Data) throw std::runtime_error("the student has no BaseProfileData");
    // Replaces the whole list, so attributes the profile held before are gone from it.
    profile.Data->Attributes = std::vector<Game::Profile::AttributeValueEntry>{{EnergyAttribute, SavedEnergy}};
    // The collection may be absent in a new record, and is made before anything is added.
    if (!clicks.Data->ClickedUIElements) clicks.Data->ClickedUIElements.emplace();
    clicks.Data->ClickedUIElements->Add(ClickedElement);

    auto balance = CoinBalanceAsync(token);
    const long long coins = co_await balance;
    // Printed last, so whoever reads this line knows that all the steps above went through and the
    // changes are in the cached records.
    PrintLine(fmt::format("{} item {}, coins {}, {} {}, clicked {}", PlayedLine, ItemId, coins, EnergyAttribute,
                          SavedEnergy, ClickedElement));
}

// Changes none of the records itself. An item, energy or click that is missing is printed as "no",
// "none" or "nothing" and still ends in exit code 0, so the judgement is left to whoever reads the
// line.
Task<void> RestartScenario::CheckAsync(CancellationToken token) {
    const bool owned = _resolver->Resolve<Game::Shop::IPlayerInventory>()->HasItem(ItemId);
    auto balance = CoinBalanceAsync(token);
    const long long coins = co_await balance;
    auto energy = SavedEnergyAsync(token);
    const std::string saved = co_await energy;
    auto click = SavedClickAsync(token);
    const bool clicked = co_await click;
    PrintLine(fmt::format("{} owned {}, coins {}, {} {}, clicked {}", CheckedLine, owned ? "yes" : "no", coins,
                          EnergyAttribute, saved, clicked ? ClickedElement : "nothing"));
}

// The economy's cached balance, which it loads at GameReady (the collection reads no
// balances itself: the platform's service cannot answer for clients).
Task<long long> RestartScenario::CoinBalanceAsync(CancellationToken token) {
    const auto economy = _resolver->Resolve<Game::Economy::IGameEconomyServiceCollection>();
    std::int64_t coins = 0;
    // The call that ends the wait also fills in coins. The reference stays good because coins
    // lives in this coroutine's frame, which lasts across the co_await. There is no time limit
    // here: until a balance is cached, only the token can end the wait.
    std::function<bool()> cached = [economy, &coins] {
        return economy->TryGetCachedBalance(GameCurrencyType::Coin, coins);
    };
    auto loaded = Platform::Async::WaitUntil(std::move(cached), Platform::Async::PlayerLoopTiming::Update, token);
    co_await loaded;
    co_return static_cast<long long>(coins);
}

// "none" when the profile holds no saved Energy.
Task<std::string> RestartScenario::SavedEnergyAsync(CancellationToken token) {
    auto read =
        _resolver->Resolve<Game::Profile::IUserProfileManager>()->TryGetDataAsync<Game::Profile::BaseProfileData>(
            token);
    const auto profile = co_await read;
    // A missing profile is an error, while a profile without the attribute is a valid answer,
    // "none".
    if (!profile.Found || !profile.Data) throw std::runtime_error("the student has no BaseProfileData");
    if (profile.Data->Attributes) {
        for (const auto& entry : *profile.Data->Attributes) {
            if (entry.AttributeName == EnergyAttribute) co_return fmt::format("{}", entry.Value);
        }
    }
    co_return std::string("none");
}

Task<bool> RestartScenario::SavedClickAsync(CancellationToken token) {
    auto read = _resolver->Resolve<Game::Profile::IUserProfileManager>()
                    ->TryGetDataAsync<Game::Profile::ClickedUIElementsSaveData>(token);
    const auto clicks = co_await read;
    // Each test guards the one after it. A missing record counts as not clicked, where
    // SavedEnergyAsync would throw.
    co_return clicks.Found&& clicks.Data&& clicks.Data->ClickedUIElements&& clicks.Data->ClickedUIElements->Contains(
        ClickedElement);
}

}  // namespace App::Testing
