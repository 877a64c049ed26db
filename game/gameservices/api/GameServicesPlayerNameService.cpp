/*
 * Pushes the signed-in user's preferred name to the game-services backend when the two differ. Two
 * bus subscriptions start the same update, which reads the backend's name, compares and writes
 * only on a difference. One shared cancellation source marks the newest update: a later trigger or
 * the disposal cancels it, and the update checks its token after each await.
 */
#include "game/gameservices/api/GameServicesPlayerNameService.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "base/utils/PlayerNameUtils.h"
#include "base/utils/StringUtils.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/world/api/PlayerEventArgs.h"

namespace Game::GameServices {

using Platform::Async::Task;
using Platform::Log::Debug;

GameServicesPlayerNameService::GameServicesPlayerNameService(Platform::Di::IObjectResolver& resolver)
    : _mainService(resolver.Resolve<Game::Auth::IAuthenticationServiceCollection>()->GetMainAuthService()),
      _backend(resolver.Resolve<Platform::Services::IPlayerAuthentication>()) {
    // Subscribed in the constructor's body, once the service and backend pointers that the
    // handlers use are set.
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>>()->Subscribe(
            [this](const Game::Auth::GameAuthStateChangeEventArgs& args) {
                if (args.State == Game::Auth::GameAuthState::SignedIn) UpdatePlayerNameAsync().Forget();
            }));
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::ISubscriber<Game::World::PlayerInfoUpdateEventArgs>>()->Subscribe(
            [this](const Game::World::PlayerInfoUpdateEventArgs& args) {
                // An update event that carries no player info starts nothing.
                if (args.PlayerInfo()) UpdatePlayerNameAsync().Forget();
            }));
}

GameServicesPlayerNameService::~GameServicesPlayerNameService() { Dispose(); }

void GameServicesPlayerNameService::Dispose() {
    // Unsubscribing comes before the cancel, so no event can start a new update once the running
    // one is stopped.
    _subscriptions.Dispose();
    if (_update) _update->Cancel();
}

// Inputs: the main service's user, the backend's name. State: the update in progress,
// cancelled here. Output: the backend name updated when it differs; one log line either
// way; a failure logged as an exception (a cancellation as an information line).
Task<void> GameServicesPlayerNameService::UpdatePlayerNameAsync() {
    if (_update) _update->Cancel();
    auto update = std::make_shared<Platform::Async::CancellationTokenSource>();
    // The member is replaced by later calls, so this run keeps its own token and goes on watching
    // its own source after that.
    _update = update;
    const Platform::Async::CancellationToken token = update->Token();
    try {
        std::optional<std::string> wanted;
        if (const auto user = _mainService->CurrentUser()) user->TryGetUserPreferredName(wanted);
        // No user, no preferred name and a blank one all end here; the throw lands in the last
        // catch and the backend is not called.
        if (!wanted || Base::Utils::StringUtils::IsNullOrWhiteSpace(*wanted)) {
            throw std::runtime_error("Platform username is invalid");
        }
        Task<std::string> reading = _backend->GetPlayerNameAsync(true, token);
        const std::string current = co_await reading;
        // Stops an overtaken update before it writes an older name, and a disposed one before it
        // touches the members again.
        token.ThrowIfCancellationRequested();
        // With "Ada#1234" at the backend and "Ada" wanted, the names match and nothing is written;
        // "ada" wanted would go on to the write.
        if (Base::Utils::PlayerNameUtils::StripPlayerNameDigitSuffix(current) == *wanted) {
            Debug::Log(fmt::format("Game services player name is already up to date: {}", current));
            co_return;
        }
        Task<std::string> writing = _backend->UpdatePlayerNameAsync(*wanted, token);
        const std::string updated = co_await writing;
        // A cancellation seen this late does not take the write back; it only turns the log line
        // into the cancelled one.
        token.ThrowIfCancellationRequested();
        Debug::Log(fmt::format("Game services player name updated to {}", updated));
    } catch (const Platform::Async::OperationCanceledException& cancelled) {
        Debug::Log(fmt::format("Game services player name update cancelled: {}", cancelled.what()));
    } catch (...) {
        // Failures end here as a log entry, since the triggers forget the task and nobody awaits
        // its outcome.
        Debug::LogException(std::current_exception());
    }
}

}  // namespace Game::GameServices
