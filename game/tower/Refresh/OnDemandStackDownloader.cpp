/*
 * Downloads the current student's tower data on request and hands it to the player's own tower,
 * one download at a time. The cancellation source in _inProgress is both the busy mark and the
 * identity of the running download; a starting tower refresh, the game leaving GameReady or the
 * destructor cancels and forgets it. The download is a coroutine that can outlast the object, so
 * it shares a flag with it and checks that flag before touching members after the wait. Listeners
 * are told when a download starts and when it ends.
 */
#include "game/tower/Refresh/OnDemandStackDownloader.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "game/tower/api/TowerEventArgs.h"

namespace Game::Tower {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Log::Debug;

OnDemandStackDownloader::OnDemandStackDownloader(Platform::Di::IObjectResolver& resolver)
    : _resolver(&resolver),
      _downloader(resolver.Resolve<ITowerDownloaderService>()),
      _stateContainer(resolver.Resolve<Game::Startup::IStateContainer>()) {
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<TowerRefreshStateChangedEventArgs>>()->Subscribe(
        [this](const TowerRefreshStateChangedEventArgs& args) {
            if (args.State() == TowerRefreshState::InProgress) CancelDownload();
        }));
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken) {
                if (args && args->GameState() != Game::Startup::GameState::GameReady) CancelDownload();
                return Platform::Async::CompletedTask();
            }));
}

// The flag is lowered first: cancelling may resume the coroutine at once, and it must then find
// the object gone and leave its members alone.
OnDemandStackDownloader::~OnDemandStackDownloader() {
    *_alive = false;
    _subscriptions.Dispose();
    CancelDownload();
}

std::uint64_t OnDemandStackDownloader::AddStateChangedListener(StateChangedListener listener) {
    _listeners[++_lastListenerId] = std::move(listener);
    return _lastListenerId;
}

Task<bool> OnDemandStackDownloader::DownloadStackAsync(std::shared_ptr<CancellationTokenSource> customCts) {
    if (_inProgress) {
        return Platform::Async::FromException<bool>(
            std::make_exception_ptr(std::logic_error("Trying to download a stack that is already being downloaded.")));
    }
    if (!_notifications) _notifications = _resolver->TryResolve<Game::UI::INotificationService>();
    if (_notifications) {
        _notifications->Info("Downloading the tower data...", Game::UI::NotificationFlags::All, std::nullopt);
    }
    // A source given by the caller is used as it is, so CancelDownload cancels the caller's own
    // source too.
    std::shared_ptr<CancellationTokenSource> source =
        customCts ? std::move(customCts) : std::make_shared<CancellationTokenSource>();
    // Marked busy before the listeners run, so they see the new state, and one that asks for
    // another download gets the error above.
    _inProgress = source;
    RaiseStateChanged();
    return DownloadAsync(std::move(source), _alive);
}

// Both pointers are taken by value: the coroutine frame owns its copies, which stay valid after
// the downloader is destroyed.
Task<bool> OnDemandStackDownloader::DownloadAsync(std::shared_ptr<CancellationTokenSource> source,
                                                  std::shared_ptr<const bool> alive) {
    const CancellationToken token = source->Token();
    const std::shared_ptr<Game::PlatformData::LumenspireStudent> student = _stateContainer->CurrentStudent();
    // The id is noted before the wait and compared afterwards: if "A" was current at the start and
    // "B" is when the answer comes, the data is dropped. A student without an id is dropped as
    // well.
    const std::optional<std::string> studentId = student ? student->StudentId : std::nullopt;
    bool result = false;
    try {
        Task<LumenspireStackDownload> download = _downloader->GetLumenspireStackAsync(student, std::nullopt, token, {});
        LumenspireStackDownload answer = co_await download;
        if (!*alive) co_return false;
        const auto* response = answer.Response ? &*answer.Response : nullptr;
        std::shared_ptr<Game::PlatformData::LumenspireStack> stack =
            response && response->Success() && response->Data() ? response->Data()->Stack : nullptr;
        const std::shared_ptr<Game::PlatformData::LumenspireStudent> current = _stateContainer->CurrentStudent();
        // Cancellation is tested first, because a cancelled answer may also lack a stack and would
        // then be logged as a failure.
        if (token.IsCancellationRequested() || (response && response->Cancelled())) {
            result = false;
        } else if (!stack) {
            Debug::LogWarning("The tower data download failed.");
        } else if (!studentId || !current || current->StudentId != studentId) {
            Debug::LogWarning("The tower data download was dropped: the student changed.");
        } else if (!stack->HasGrades()) {
            Debug::LogWarning("The tower data download failed: the stack has no grades.");
        } else if (IPlayerTower* tower = PlayerTower()) {
            tower->AddOrUpdateStack(std::move(stack), false);
            result = true;
        } else {
            Debug::LogWarning("The tower data download has no own tower to go to.");
        }
    } catch (const Platform::Async::OperationCanceledException&) {
        result = false;
    } catch (...) {
        Debug::LogException(std::current_exception());
        result = false;
    }
    // An exception skips the check after the await, so the flag is read again before members are
    // used.
    if (!*alive) co_return result;
    // A download cancelled by a refresh was forgotten already, and another may have begun
    // since: only this download's own entry is cleared.
    if (_inProgress == source) _inProgress.reset();
    RaiseStateChanged();
    co_return result;
}

void OnDemandStackDownloader::CancelDownload() {
    if (!_inProgress) return;
    // The field is emptied before Cancel runs, so a nested call set off by the cancelling finds no
    // download and returns at once. Listeners are not told here; the coroutine does that when it
    // ends.
    std::shared_ptr<CancellationTokenSource> cancelled = std::move(_inProgress);
    _inProgress.reset();
    try {
        cancelled->Cancel();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

void OnDemandStackDownloader::RaiseStateChanged() {
    // Iterating over a copy lets a listener add or remove listeners meanwhile; such changes count
    // from the next round on.
    const auto listeners = _listeners;
    for (const auto& [id, listener] : listeners) {
        try {
            listener();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

IPlayerTower* OnDemandStackDownloader::PlayerTower() {
    // Only a tower that was found is cached; until then each call tries to resolve it again.
    if (!_playerTower) _playerTower = _resolver->TryResolve<IPlayerTower>();
    return _playerTower.get();
}

}  // namespace Game::Tower
