#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "base/results/UtcDateTime.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/gameservices/api/ServerTime/IServerTimeService.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"

namespace Game::Questions {

// Cuts the student's time into intervals on the server clock and announces each as a
// McqLearningSessionEventArgs: the playing time between question runs (no level) and the
// time spent on the questions of one level. An interval whose start equals its end marks
// that a new one begins.
//
//   inputs: the game state (GameReady opens a playing interval), the question runs'
//           start and end messages, the popup's level changes, signing out;
//   state:  the open playing interval's start, the open learning interval's start and its
//           level, and the learning session's cancellation, replaced at every game state;
//   output: the intervals, published asynchronously and waited for, in the order their
//           server-time reads complete.
// A new game state cancels the learning session: the publications still pending are
// dropped. Signing out forgets the open intervals.
class McqGameplayService final : public Platform::Di::IStartable, public Platform::Di::IDisposable {
public:
    // Tries of the server clock before it answers with the device's own.
    static constexpr int ServerTimeMaxRetryCount = 3;

    explicit McqGameplayService(Platform::Di::IObjectResolver& resolver);
    ~McqGameplayService() override;
    McqGameplayService(const McqGameplayService&) = delete;
    McqGameplayService& operator=(const McqGameplayService&) = delete;

    void Start() override {}
    void Dispose() override;

private:
    using DateTime = Base::Results::UtcDateTime;

    Platform::Async::Task<void> OnGameStateChangedAsync(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
        Platform::Async::CancellationToken cancellation);
    void OnAuthStateChanged(const Game::Auth::GameAuthStateChangeEventArgs& args);
    void OnPhaseChanged(const McqPhaseChangeEventArgs& args);
    void OnLevelChanged(const McqLevelChangeEventArgs& args);

    Platform::Async::Task<void> HandleStartAsync(std::string levelId, bool takesOver,
                                                 Platform::Async::CancellationToken cancellation,
                                                 std::shared_ptr<const bool> alive);
    Platform::Async::Task<void> HandleEndAsync(Platform::Async::CancellationToken cancellation,
                                               std::shared_ptr<const bool> alive);
    Platform::Async::Task<void> HandleLevelChangeAsync(std::optional<std::string> oldLevelId,
                                                       Platform::Async::CancellationToken cancellation,
                                                       std::shared_ptr<const bool> alive);

    // The server's time in whole seconds, as a UTC date-time.
    Platform::Async::Task<DateTime> GetCurrentServerTimeAsync(Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<void> PublishAsync(std::string studentId, DateTime start, DateTime end,
                                             std::optional<std::string> levelId,
                                             Platform::Async::CancellationToken cancellation);
    std::string CurrentStudentId() const;
    // The learning session's token; none before the first game state.
    Platform::Async::CancellationToken SessionToken() const;

    std::shared_ptr<Game::Startup::IStateContainer> _state;
    std::shared_ptr<Game::GameServices::IServerTimeService> _serverTime;
    std::shared_ptr<Platform::Bus::IAsyncPublisher<McqLearningSessionEventArgs>> _sessions;
    Platform::Bus::SubscriptionBag _subscriptions;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _sessionSource;
    std::optional<DateTime> _gameplayStartTime;
    std::optional<DateTime> _learningStartTime;
    std::optional<std::string> _levelId;
    // The trigger of the run open now; empty between runs. A run that takes the popup over
    // ends the earlier one only after its own start, so an end of another run is stale.
    std::string _openRun;
    // False once the service is disposed; work still waiting then ends without it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Questions
