#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/tower/api/IOnDemandStackDownloader.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/ITowerDownloaderService.h"
#include "game/ui/api/INotificationService.h"

namespace Game::Tower {

// The manual download of the own stack: always without a checksum, so the stack counts as
// changed and is post-processed, and stored in the own tower without being shown. Only one
// runs at a time. A tower refresh entering InProgress, or the game leaving GameReady,
// cancels it (without StateChanged: the download raises that itself as it ends). An
// answer that comes after its token was cancelled, or for a student who is no longer the
// current one, is dropped.
class OnDemandStackDownloader final : public IOnDemandStackDownloader {
public:
    explicit OnDemandStackDownloader(Platform::Di::IObjectResolver& resolver);
    ~OnDemandStackDownloader() override;
    OnDemandStackDownloader(const OnDemandStackDownloader&) = delete;
    OnDemandStackDownloader& operator=(const OnDemandStackDownloader&) = delete;

    std::uint64_t AddStateChangedListener(StateChangedListener listener) override;
    void RemoveStateChangedListener(std::uint64_t id) override { _listeners.erase(id); }
    bool IsDownloading() const override { return _inProgress != nullptr; }
    bool IsAnyDownloadActive() const override { return IsDownloading(); }
    Platform::Async::Task<bool> DownloadStackAsync(
        std::shared_ptr<Platform::Async::CancellationTokenSource> customCts) override;

private:
    Platform::Async::Task<bool> DownloadAsync(std::shared_ptr<Platform::Async::CancellationTokenSource> source,
                                              std::shared_ptr<const bool> alive);
    void CancelDownload();
    void RaiseStateChanged();
    IPlayerTower* PlayerTower();

    Platform::Di::IObjectResolver* _resolver;
    std::shared_ptr<ITowerDownloaderService> _downloader;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<IPlayerTower> _playerTower;
    Platform::Bus::SubscriptionBag _subscriptions;
    std::map<std::uint64_t, StateChangedListener> _listeners;
    std::uint64_t _lastListenerId = 0;
    std::shared_ptr<Platform::Async::CancellationTokenSource> _inProgress;
    // False once the downloader is gone; a download still waiting then ends without it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Tower
