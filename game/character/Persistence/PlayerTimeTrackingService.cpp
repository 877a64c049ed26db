#include "game/character/Persistence/PlayerTimeTrackingService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/world/api/TimeTrackingData.h"

namespace Game::Character {

using Base::Results::APIResponse;
using Game::Startup::GameState;
using Game::World::TimeTrackingData;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;

namespace {

constexpr double SecondsInMinute = 60.0;

}  // namespace

PlayerTimeTrackingService::PlayerTimeTrackingService(Platform::Di::IObjectResolver& resolver)
    : _profiles(resolver.Resolve<Game::Profile::IUserProfileManager>()),
      _serverTime(resolver.Resolve<Game::GameServices::IServerTimeService>()) {
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken) {
                if (args) OnGameStateChanged(args->GameState());
                return Platform::Async::CompletedTask();
            }));
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>>()->Subscribe(
            [this](const Game::Auth::GameAuthStateChangeEventArgs& args) { OnAuthStateChanged(args); }));
}

PlayerTimeTrackingService::~PlayerTimeTrackingService() { Dispose(); }

void PlayerTimeTrackingService::Dispose() {
    *_alive = false;
    _subscriptions.Dispose();
    StopLoop();
}

void PlayerTimeTrackingService::StopLoop() {
    if (!_loopSource) return;
    std::unique_ptr<CancellationTokenSource> cancelled = std::move(_loopSource);
    cancelled->Cancel();
}

void PlayerTimeTrackingService::OnGameStateChanged(GameState state) {
    StopLoop();
    if (state == GameState::GameReady) {
        _loopSource = std::make_unique<CancellationTokenSource>();
        Platform::Async::Forget(LastOnlineLoopAsync(_loopSource->Token(), _alive));
        return;
    }
    // The offline time is asked for while joining the world and read until the game is
    // ready; any other state starts or leaves a load, whose answer is its own.
    if (state != GameState::JoiningGameWorld) _offlineDuration.reset();
}

void PlayerTimeTrackingService::OnAuthStateChanged(const Game::Auth::GameAuthStateChangeEventArgs& args) {
    if (args.State == Game::Auth::GameAuthState::SignedOut) _offlineDuration.reset();
}

// Inputs: the loop's token, the server clock. State: none. Output: the student's
// TimeTrackingData with LastOnlineTime set to the server time, stored at once, on each
// pass. Cancellation ends it silently; any other error ends it through Forget's log.
Task<void> PlayerTimeTrackingService::LastOnlineLoopAsync(CancellationToken token, std::shared_ptr<const bool> alive) {
    while (*alive && !token.IsCancellationRequested()) {
        Task<std::int64_t> now = _serverTime->GetServerTimestampAsync(token, ServerTimeMaxRetryCount);
        const std::int64_t serverTime = co_await now;
        if (!*alive || token.IsCancellationRequested()) co_return;
        auto read = _profiles->TryGetOrFromDefaultAsync<TimeTrackingData>(std::make_shared<TimeTrackingData>(),
                                                                          Game::Profile::DataGetFlags::None, token);
        const Game::Profile::UserProfileDataResult<TimeTrackingData> record = co_await read;
        if (!*alive || token.IsCancellationRequested()) co_return;
        if (record.Found && record.Data) {
            record.Data->SetLastOnlineTime(serverTime);
            Task<bool> store = _profiles->TrySetDataAsync(record.Data, true, token);
            const bool stored = co_await store;
            if (!stored) Platform::Log::Debug::LogWarning("The last online time was not saved.");
        } else {
            Platform::Log::Debug::LogWarning("The play-time record could not be read; the last online time waits.");
        }
        if (!*alive) co_return;
        co_await Platform::Async::Delay(PeriodicSaveFrequencyInMinutes * SecondsInMinute,
                                        Platform::Async::DelayType::DeltaTime,
                                        Platform::Async::PlayerLoopTiming::Update, token);
    }
}

Task<APIResponse<std::int64_t>> PlayerTimeTrackingService::CalculateOfflineTimeAsync(CancellationToken token) {
    const std::optional<std::string> student = _profiles->CurrentStudentId();
    if (_offlineDuration && _offlineDuration->StudentId == student) {
        co_return APIResponse<std::int64_t>::FromResult(_offlineDuration->Seconds);
    }
    try {
        Task<std::int64_t> calculation = CalculateAsync(token, _alive);
        const std::int64_t seconds = co_await calculation;
        co_return APIResponse<std::int64_t>::FromResult(seconds);
    } catch (...) {
        co_return APIResponse<std::int64_t>::FromException(std::current_exception());
    }
}

Task<std::int64_t> PlayerTimeTrackingService::CalculateAsync(CancellationToken token,
                                                             std::shared_ptr<const bool> alive) {
    const std::optional<std::string> student = _profiles->CurrentStudentId();
    auto read = _profiles->TryGetOrFromDefaultAsync<TimeTrackingData>(std::make_shared<TimeTrackingData>(),
                                                                      Game::Profile::DataGetFlags::None, token);
    const Game::Profile::UserProfileDataResult<TimeTrackingData> record = co_await read;
    token.ThrowIfCancellationRequested();
    if (!*alive) throw Platform::Async::OperationCanceledException();
    // Nothing to measure from; nothing is kept, so the next ask reads again.
    if (!record.Found || !record.Data) co_return 0;
    Task<std::int64_t> now = _serverTime->GetServerTimestampAsync(token, ServerTimeMaxRetryCount);
    const std::int64_t serverTime = co_await now;
    token.ThrowIfCancellationRequested();
    if (!*alive) throw Platform::Async::OperationCanceledException();
    const std::optional<std::int64_t>& lastOnline = record.Data->LastOnlineTime();
    // A last-online time ahead of the server's (a device clock that ran fast) is no
    // absence: it gives 0, never a negative duration.
    const std::int64_t seconds = lastOnline ? std::max<std::int64_t>(serverTime - *lastOnline, 0) : 0;
    // A sign-out or a switch of student while this ran makes it another student's answer.
    if (student == _profiles->CurrentStudentId()) _offlineDuration = OfflineDuration{student, seconds};
    co_return seconds;
}

}  // namespace Game::Character
