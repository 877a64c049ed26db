#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/questions/api/IMcqContentCacheService.h"
#include "game/questions/api/IMcqDatabaseService.h"
#include "game/questions/api/MCQConfig.h"
#include "game/questions/api/MCQLocalizationDatabase.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/TowerEventArgs.h"

namespace Game::Questions {

// Fetches questions ahead, per standard, for the own tower's recommended standard and the
// ones queued behind it, and hands out the oldest one when asked.
//
// A full fill runs on the tower's first Ready after start-up or a sign-in, on every change
// of the recommended step (which empties the cache first) and when handing out empties a
// queue. It walks the recommended standards in order, one request at a time, and stops a
// standard after MaxConsecutiveCacheErrors failed fetches in a row. One full fill runs at a
// time: a new one cancels the last, and a cancelled fill appends nothing it fetched after
// the cancellation (a sign-out in between would otherwise hand the old student's questions
// to the next). Signing out cancels the fill, empties the cache and re-arms the first fill.
//
// The own tower is looked up on first use: the root scope is built before the world scene.
class McqContentCacheService final : public IMcqContentCacheService,
                                     public Platform::Di::IStartable,
                                     public Platform::Di::IDisposable {
public:
    explicit McqContentCacheService(Platform::Di::IObjectResolver& resolver);
    ~McqContentCacheService() override;
    McqContentCacheService(const McqContentCacheService&) = delete;
    McqContentCacheService& operator=(const McqContentCacheService&) = delete;

    Platform::Async::Task<ContentResponse> GetContentAsync(
        std::string contentTypeId, std::string platformStandardId,
        Platform::Async::CancellationToken cancellationToken) override;

    void Start() override {}
    void Dispose() override;

    // The questions queued for a standard.
    std::size_t CachedCount(const std::string& platformStandardId) const;

private:
    void OnAuthStateChanged(const Game::Auth::GameAuthStateChangeEventArgs& args);
    void OnTowerStatusChanged(const Game::Tower::TowerStatusChangedEventArgs& args);
    void OnRecommendedStepChanged();
    void StartFullFill();
    void CancelFill();

    Platform::Async::Task<void> FullFillAsync(Platform::Async::CancellationToken token,
                                              std::shared_ptr<const bool> alive);
    Platform::Async::Task<void> StandardFillAsync(std::string platformStandardId, int count,
                                                  Platform::Async::CancellationToken token,
                                                  std::shared_ptr<const bool> alive);
    Platform::Async::Task<ContentResponse> FetchOneAsync(std::string contentTypeId, std::string platformStandardId,
                                                         Platform::Async::CancellationToken token);
    std::shared_ptr<Game::PlatformData::LumenspireStack> ActiveStack();

    Platform::Di::IObjectResolver* _resolver;
    std::shared_ptr<IMcqDatabaseService> _database;
    std::shared_ptr<const MCQLocalizationDatabase> _localization;
    std::shared_ptr<const MCQConfig> _config;
    std::shared_ptr<const Game::Startup::GameConfig> _gameConfig;
    std::shared_ptr<Game::Tower::IPlayerTower> _playerTower;
    Platform::Bus::SubscriptionBag _subscriptions;

    std::map<std::string, std::deque<std::shared_ptr<const GeneratedContent>>, std::less<>> _cache;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _fillSource;
    bool _initialFillStarted = false;
    // False once the service is gone; a fill still running ends without it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Questions
