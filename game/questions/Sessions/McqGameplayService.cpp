#include "game/questions/Sessions/McqGameplayService.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <utility>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "base/utils/StringUtils.h"
#include "game/startup/api/GameLoad/GameState.h"

namespace Game::Questions {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;

McqGameplayService::McqGameplayService(Platform::Di::IObjectResolver& resolver)
    : _state(resolver.Resolve<Game::Startup::IStateContainer>()),
      _serverTime(resolver.Resolve<Game::GameServices::IServerTimeService>()),
      _sessions(resolver.Resolve<Platform::Bus::IAsyncPublisher<McqLearningSessionEventArgs>>()) {
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<McqPhaseChangeEventArgs>>()->Subscribe(
        [this](const McqPhaseChangeEventArgs& args) { OnPhaseChanged(args); }));
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<McqLevelChangeEventArgs>>()->Subscribe(
        [this](const McqLevelChangeEventArgs& args) { OnLevelChanged(args); }));
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>>()->Subscribe(
            [this](const Game::Auth::GameAuthStateChangeEventArgs& args) { OnAuthStateChanged(args); }));
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
                   CancellationToken cancellation) {
                return OnGameStateChangedAsync(std::move(args), std::move(cancellation));
            }));
}

McqGameplayService::~McqGameplayService() { Dispose(); }

void McqGameplayService::Dispose() {
    *_alive = false;
    _subscriptions.Dispose();
    if (_sessionSource) {
        std::unique_ptr<CancellationTokenSource> cancelled = std::move(_sessionSource);
        cancelled->Cancel();
    }
}

CancellationToken McqGameplayService::SessionToken() const {
    return _sessionSource ? _sessionSource->Token() : CancellationToken();
}

std::string McqGameplayService::CurrentStudentId() const {
    const auto student = _state->CurrentStudent();
    return student && student->StudentId ? *student->StudentId : std::string();
}

Task<McqGameplayService::DateTime> McqGameplayService::GetCurrentServerTimeAsync(CancellationToken cancellation) {
    Task<std::int64_t> reading = _serverTime->GetServerTimestampAsync(cancellation, ServerTimeMaxRetryCount);
    const std::int64_t seconds = co_await reading;
    co_return DateTime(std::chrono::seconds(seconds));
}

Task<void> McqGameplayService::PublishAsync(std::string studentId, DateTime start, DateTime end,
                                            std::optional<std::string> levelId, CancellationToken cancellation) {
    // A cancelled learning session drops what it had still to publish.
    cancellation.ThrowIfCancellationRequested();
    if (studentId.empty()) {
        Platform::Log::Debug::LogWarning("McqGameplayService: no current student; the learning interval is dropped.");
        co_return;
    }
    auto message = std::make_shared<const McqLearningSessionEventArgs>(
        McqLearningSessionEventArgs{std::move(studentId), start, end, std::move(levelId)});
    Task<void> publishing = _sessions->PublishAsync(std::move(message), cancellation);
    co_await publishing;
}

// Inputs: the new game state. State: the learning session's source, replaced; the playing
// interval's start. Output: at GameReady, the mark of a new playing interval. The game
// state's own announcement never fails for the interval: a failed or dropped publication
// is logged (a cancellation silently) and the handler completes.
Task<void> McqGameplayService::OnGameStateChangedAsync(
    std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken cancellation) {
    if (_sessionSource) {
        std::unique_ptr<CancellationTokenSource> cancelled = std::move(_sessionSource);
        cancelled->Cancel();
    }
    if (!args || args->GameState() != Game::Startup::GameState::GameReady) co_return;
    _sessionSource = std::make_unique<CancellationTokenSource>();
    const CancellationToken session = _sessionSource->Token();
    const std::shared_ptr<const bool> alive = _alive;
    const std::string student = CurrentStudentId();
    Task<DateTime> reading = GetCurrentServerTimeAsync(cancellation);
    const DateTime now = co_await reading;
    if (!*alive) co_return;
    _gameplayStartTime = now;
    std::exception_ptr failure;
    try {
        Task<void> publishing = PublishAsync(student, now, now, _levelId, session);
        co_await publishing;
    } catch (const Platform::Async::OperationCanceledException&) {
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) Platform::Log::Debug::LogException(failure);
}

void McqGameplayService::OnAuthStateChanged(const Game::Auth::GameAuthStateChangeEventArgs& args) {
    if (args.State != Game::Auth::GameAuthState::SignedOut) return;
    _gameplayStartTime.reset();
    _learningStartTime.reset();
    _levelId.reset();
}

void McqGameplayService::OnPhaseChanged(const McqPhaseChangeEventArgs& args) {
    // The level is taken when the server time has been read, not now.
    if (const auto* start = dynamic_cast<const McqStartEventArgs*>(&args)) {
        const bool takesOver = !_openRun.empty();
        _openRun = start->SourceId;
        Platform::Async::Forget(HandleStartAsync(start->ThirdPartyLevelId, takesOver, SessionToken(), _alive));
        return;
    }
    if (!dynamic_cast<const McqEndEventArgs*>(&args) || args.SourceId != _openRun) return;
    _openRun.clear();
    Platform::Async::Forget(HandleEndAsync(SessionToken(), _alive));
}

void McqGameplayService::OnLevelChanged(const McqLevelChangeEventArgs& args) {
    // The new level is taken at once, before the wait for the server time.
    std::optional<std::string> old = std::exchange(_levelId, args.ThirdPartyLevelId);
    Platform::Async::Forget(HandleLevelChangeAsync(std::move(old), SessionToken(), _alive));
}

// Inputs: the run's level, and whether it takes the popup over from a run still open.
// Output: the interval that ends as the questions begin (the earlier run's learning
// interval after a takeover, else the playing interval when one is open) and the mark of
// the run's learning interval.
Task<void> McqGameplayService::HandleStartAsync(std::string levelId, bool takesOver, CancellationToken cancellation,
                                                std::shared_ptr<const bool> alive) {
    Task<DateTime> reading = GetCurrentServerTimeAsync(cancellation);
    const DateTime now = co_await reading;
    if (!*alive) co_return;
    const std::string student = CurrentStudentId();
    if (takesOver) {
        if (_learningStartTime) {
            Task<void> earlier = PublishAsync(student, *_learningStartTime, now, _levelId, cancellation);
            co_await earlier;
            if (!*alive) co_return;
        }
    } else if (_gameplayStartTime) {
        Task<void> playing = PublishAsync(student, *_gameplayStartTime, now, std::nullopt, cancellation);
        co_await playing;
        if (!*alive) co_return;
    }
    _learningStartTime = now;
    _levelId = std::move(levelId);
    Task<void> learning = PublishAsync(student, now, now, _levelId, cancellation);
    co_await learning;
}

// Output: the run's learning interval (when one is open) and the mark of a new playing
// interval.
Task<void> McqGameplayService::HandleEndAsync(CancellationToken cancellation, std::shared_ptr<const bool> alive) {
    Task<DateTime> reading = GetCurrentServerTimeAsync(cancellation);
    const DateTime now = co_await reading;
    if (!*alive) co_return;
    const std::string student = CurrentStudentId();
    std::optional<std::string> previous = std::exchange(_levelId, std::nullopt);
    if (_learningStartTime) {
        Task<void> learning = PublishAsync(student, *_learningStartTime, now, std::move(previous), cancellation);
        co_await learning;
        if (!*alive) co_return;
    }
    _gameplayStartTime = now;
    Task<void> playing = PublishAsync(student, now, now, std::nullopt, cancellation);
    co_await playing;
}

// Inputs: the level the popup left. Output: that level's interval (when one is open) and
// the mark of the new level's interval.
Task<void> McqGameplayService::HandleLevelChangeAsync(std::optional<std::string> oldLevelId,
                                                      CancellationToken cancellation,
                                                      std::shared_ptr<const bool> alive) {
    Task<DateTime> reading = GetCurrentServerTimeAsync(cancellation);
    const DateTime now = co_await reading;
    if (!*alive) co_return;
    const std::string student = CurrentStudentId();
    if (_learningStartTime && oldLevelId && !Base::Utils::StringUtils::IsNullOrWhiteSpace(*oldLevelId)) {
        Task<void> left = PublishAsync(student, *_learningStartTime, now, std::move(oldLevelId), cancellation);
        co_await left;
        if (!*alive) co_return;
    }
    _learningStartTime = now;
    Task<void> entered = PublishAsync(student, now, now, _levelId, cancellation);
    co_await entered;
}

}  // namespace Game::Questions
