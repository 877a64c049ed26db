#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Fwd.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/Fwd.h"
#include "game/shop/api/Fwd.h"

namespace Game::Shop {
class TowerDeco;
}

namespace App::Testing {

// What a run of the restart driver does once its game is ready, through the services of
// the program's own root scope:
//   Play   earns coins, buys the driver's shop item, earns coins again, then changes two
//          cached records in place, never setting them: the saved Energy in
//          BaseProfileData and a first click in ClickedUIElementsSaveData (changes that
//          only a write of every record, such as the autosave's, carries to storage; two,
//          because such a write goes over the records one after another), prints
//          PlayedLine with what it did, and keeps running;
//   Check  prints CheckedLine with what the student has now (the item owned, the coin
//          balance, the saved Energy, the click) and quits with exit code 0.
// A step that fails prints FailedLine with the reason and quits with FailedExitCode.
class RestartScenario {
public:
    enum class Mode { Play, Check };

    // The driver's item, added to the shops' catalogue once the root scope is built (the
    // shipped catalogue is empty), in both runs, so the inventory knows it when it loads.
    static constexpr const char* ItemId = "restart-check-tower-deco";
    static constexpr int ItemPrice = 40;
    static constexpr int FirstRewardCoins = 100;
    static constexpr int SecondRewardCoins = 25;
    static constexpr float SavedEnergy = 42.5f;
    static constexpr const char* EnergyAttribute = "Energy";
    static constexpr const char* ClickedElement = "restart-check-button";
    static constexpr const char* PlayedLine = "korvo-restart-driver: played";
    static constexpr const char* CheckedLine = "korvo-restart-driver: checked";
    static constexpr const char* FailedLine = "korvo-restart-driver: failed";
    static constexpr int FailedExitCode = 3;

    explicit RestartScenario(Mode mode);
    RestartScenario(const RestartScenario&) = delete;
    RestartScenario& operator=(const RestartScenario&) = delete;

    // Follows the engine's frames from now on. The scenario must outlive the engine: the
    // engine's teardown may still resume its steps (cancelled) and run its frame action.
    void Start(Platform::Engine::Engine& engine);

private:
    // Once a frame until the game is ready: false once the scenario has started.
    bool Poll();
    Platform::Async::Task<void> RunAsync(Platform::Async::CancellationToken token);
    Platform::Async::Task<void> PlayAsync(Platform::Async::CancellationToken token);
    Platform::Async::Task<void> CheckAsync(Platform::Async::CancellationToken token);
    Platform::Async::Task<long long> CoinBalanceAsync(Platform::Async::CancellationToken token);
    Platform::Async::Task<std::string> SavedEnergyAsync(Platform::Async::CancellationToken token);
    Platform::Async::Task<bool> SavedClickAsync(Platform::Async::CancellationToken token);

    Platform::Engine::Engine* _engine = nullptr;
    Mode _mode;
    // The root scope's, which lives as long as the engine's scenes: never kept past them.
    Platform::Di::IObjectResolver* _resolver = nullptr;
    std::shared_ptr<Game::Shop::TowerDeco> _item;
    bool _started = false;
    // Cancelled when the program quits: the steps still running are abandoned.
    Platform::Async::CancellationTokenSource _lifetime;
    Platform::Engine::EventConnection _quitting;
};

}  // namespace App::Testing
