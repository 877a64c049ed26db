#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "base/requests/IRegisterableAsyncAllRequestsHandler.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/auth/api/IGameAuthStateContainer.h"
#include "game/startup/api/GameLoad/GameLoadConfig.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"
#include "game/startup/api/GameLoad/IAppUpdateService.h"
#include "game/startup/api/GameLoad/IGameLoadingContextService.h"
#include "game/startup/api/GameLoad/IGameManager.h"
#include "game/startup/api/GameLoad/IGameServices.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/GameLoad/IStudentDataLoader.h"
#include "game/startup/api/GameLoad/RestartGameWithStudentRequestEventArgs.h"
#include "game/startup/api/GameLoad/StudentsConfig.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Startup {

// Drives the game load from the start of the game services to GameReady and handles
// every failure on the way: the error state with its code, manual retries, automatic
// restarts after a lost multiplayer connection, and on the dedicated server retries
// by itself after a growing delay.
class GameManager final : public IGameManager, public Platform::Di::IAsyncStartable, public Platform::Di::IDisposable {
public:
    explicit GameManager(Platform::Di::IObjectResolver& resolver);
    ~GameManager() override;

    // Registers the entry point when the services it drives are registered; until the
    // subsystems that provide them exist, the program runs without a game load and says so.
    static void RegisterWhenComplete(Platform::Di::ContainerBuilder& builder);

    Platform::Async::Task<void> StartAsync(Platform::Async::CancellationToken cancellation) override;
    Platform::Async::Task<void> ReloadGameForStudentAsync(Game::Startup::GameLoadingContext context) override;
    Platform::Async::Task<void> RetryFailedGameLoadAsync(bool totalRestart) override;
    void Dispose() override;

    int StartAttemptCount() const { return _startAttemptCount; }
    int AutoRestartAttemptCount() const { return _autoRestartAttemptCount; }

private:
    using PrepareHandler =
        Base::Requests::IRegisterableAsyncAllRequestsHandler<Game::Startup::GameLoadPrepareRequestInput,
                                                             Game::Startup::GameLoadPrepareRequestOutput>;
    using JoinHandler = Platform::Bus::IAsyncRequestHandler<Game::Startup::JoinGameWorldRequestInput,
                                                            Game::Startup::JoinGameWorldRequestOutput>;

    Platform::Async::Task<void> StartSequenceAsync(Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<void> TotalRestartAsync();
    Platform::Async::Task<void> LoadGameForStudentAsync(Game::Startup::GameLoadingContext context,
                                                        Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<bool> PrepareGameLoadAsync(std::string studentId,
                                                     Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<bool> DownloadStudentDataAsync(std::string studentId,
                                                         Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<bool> JoinGameWorldAsync(Game::Startup::GameLoadingContext context,
                                                   Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<void> ErrorAsync(std::string message, int code,
                                           Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<void> SetStateAsync(std::shared_ptr<const GameLoadStateChangeEventArgs> state,
                                              Platform::Async::CancellationToken cancellation);

    void OnAuthStateChanged(const Game::Auth::GameAuthStateChangeEventArgs& args);
    Platform::Async::Task<void> OnGameSettingChanged(
        std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args,
        Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<void> OnRestartRequested(std::shared_ptr<const RestartGameWithStudentRequestEventArgs> args,
                                                   Platform::Async::CancellationToken cancellation);

    // What became of a load on the server, as its retries see it.
    struct ServerLoadOutcome {
        enum class Kind { Failed, Ready, Stopped };
        Kind What = Kind::Failed;
        bool TotalRestart = false;
        bool PermanentError = false;
    };

    // The server's retries: one retry loop at a time, from a failed load until a load
    // reaches GameReady; each retry after a delay that doubles up to the configured
    // maximum (at once the maximum for errors a retry cannot mend), so a load that keeps
    // failing neither recurses nor spins.
    void ScheduleServerRetry(bool totalRestart, bool permanentError);
    Platform::Async::Task<ServerLoadOutcome> ServerReloadAsync(std::shared_ptr<ServerLoadOutcome> last);
    void EndServerLoad(ServerLoadOutcome outcome);
    double NextServerRetryDelay(bool permanentError);

    bool MainServiceNeedsSignIn() const;

    std::shared_ptr<Game::Startup::IStudentDataLoader> _studentDataLoader;
    std::shared_ptr<StudentsConfig> _studentsConfig;
    std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> _authServices;
    std::shared_ptr<Game::Auth::IAuthenticationService> _mainAuthService;
    std::shared_ptr<IStateContainer> _stateContainer;
    std::shared_ptr<Game::UI::LocalizationDatabase> _localization;
    std::shared_ptr<Game::Auth::IGameAuthStateContainer> _authState;
    std::shared_ptr<JoinHandler> _joinGameWorldHandler;
    std::shared_ptr<PrepareHandler> _gameLoadPrepareHandler;
    std::shared_ptr<Game::Startup::IGameServices> _gameServices;
    std::shared_ptr<Game::Startup::IAppUpdateService> _appUpdateService;
    std::shared_ptr<Game::Startup::IGameLoadingContextService> _loadingContextService;
    std::shared_ptr<GameLoadConfig> _config;

    std::optional<Platform::Async::CancellationTokenSource> _loadGameCts;
    std::optional<Platform::Async::CancellationTokenSource> _restartCts;
    // While a server retry loop runs; it ends the loop's waits.
    std::optional<Platform::Async::CancellationTokenSource> _serverRetryCts;
    // While the loop waits for the outcome of the load it started.
    std::optional<Platform::Async::TaskCompletionSource<ServerLoadOutcome>> _serverLoadOutcome;
    Platform::Async::CancellationTokenSource _lifetime;
    std::optional<Game::Startup::GameLoadingContext> _lastGameLoadingContext;
    Platform::Bus::SubscriptionBag _subscriptions;
    int _startAttemptCount = 0;
    int _autoRestartAttemptCount = 0;
    double _serverRetryDelay = 0.0;
    bool _isServer = false;
};

}  // namespace Game::Startup
