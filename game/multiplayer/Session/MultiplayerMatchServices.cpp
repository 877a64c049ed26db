/*
 * Remembers which match was joined and starts the move to another one.
 * MultiplayerMatchInfoProvider takes the id from the Joined state that the join announces.
 * MultiplayerMatchJoinService joins nothing itself: it writes the wanted match into the loading
 * context and ends the session, and the reload that follows does the join.
 */
#include "game/multiplayer/Session/MultiplayerMatchServices.h"

#include <exception>
#include <stdexcept>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "game/auth/api/IAuthUser.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/multiplayer/api/JoinGameWorldStateEventArgs.h"
#include "game/multiplayer/api/MultiplayerConfigurations.h"
#include "game/multiplayer/api/MultiplayerErrorCodes.h"
#include "game/startup/api/GameLoad/IGameLoadingContextService.h"

namespace Game::Multiplayer {

using Base::Results::APIResponse;
using Platform::Async::Task;
using Platform::Log::Debug;

MultiplayerMatchInfoProvider::MultiplayerMatchInfoProvider(Platform::Di::IObjectResolver& resolver) {
    if (auto states = resolver.TryResolve<Platform::Bus::IAsyncSubscriber<JoinGameWorldStateEventArgs>>()) {
        _subscriptions.Add(states->Subscribe(
            [this](std::shared_ptr<const JoinGameWorldStateEventArgs> args, Platform::Async::CancellationToken) {
                // Other states leave the stored id alone, so it remains that of the last
                // successful join, even while a new join is under way.
                if (args->State == JoinGameWorldState::Joined) {
                    _matchInfo = MultiplayerMatchInfo{args->MatchId};
                    Debug::Log("MultiplayerMatchInfoProvider: Joined match " + args->MatchId);
                }
                return Platform::Async::CompletedTask();
            }));
    }
}

MultiplayerMatchInfoProvider::~MultiplayerMatchInfoProvider() { Dispose(); }

void MultiplayerMatchInfoProvider::Dispose() { _subscriptions.Dispose(); }

// Gives nullopt until the first Joined arrives.
std::optional<std::string> MultiplayerMatchInfoProvider::MatchId() const {
    if (!_matchInfo) return std::nullopt;
    return _matchInfo->MatchId;
}

MultiplayerMatchJoinService::MultiplayerMatchJoinService(Platform::Di::IObjectResolver& resolver)
    : _loadingContext(resolver.Resolve<Game::Startup::IGameLoadingContextService>()),
      _disconnection(resolver.Resolve<IMultiplayerDisconnectionService>()),
      _auth(resolver.TryResolve<Game::Auth::IAuthenticationServiceCollection>()),
      _configurations(resolver.TryResolve<MultiplayerConfigurations>()) {}

Task<APIResponse<>> MultiplayerMatchJoinService::StartMatchJoinAsync(std::string matchId) {
    try {
        // A current user must have a non-empty student id. With no auth collection, main service
        // or user, this step is passed over.
        if (auto main = _auth ? _auth->GetMainAuthService() : nullptr) {
            if (auto user = main->CurrentUser()) {
                std::optional<std::string> studentId;
                if (!user->TryGetStudentId(studentId) || !studentId || studentId->empty()) {
                    throw std::runtime_error("Invalid current user");
                }
            }
        }
        // The fallback of 64 equals DefaultMaxMatchIdLength in the game starter. Keep them equal,
        // or an id accepted here could be refused by the join.
        const int maxLength = _configurations ? _configurations->MaxMatchIdLength : 64;
        if (!IsValidMatchId(matchId, maxLength)) throw std::invalid_argument("Invalid match id");
        // Must come before the disconnect: the shutdown completes at once, and the restart it sets
        // off copies the context as it stands then. It comes after the checks, so a refused id
        // leaves the context as it was.
        _loadingContext->UpdateToJoinGivenMatch(matchId);
        Task<APIResponse<>> disconnecting = _disconnection->DisconnectAsync();
        const APIResponse<> disconnected = co_await disconnecting;
        if (!disconnected.Success()) {
            // The context keeps the match for the next load.
            Debug::LogWarning("MultiplayerMatchJoinService: no session ended; the next load joins match " + matchId);
        }
    } catch (...) {
        // Failed checks reach the caller as an error response, not as a throw.
        co_return APIResponse<>::FromException(std::current_exception());
    }
    co_return APIResponse<>::FromSuccess();
}

}  // namespace Game::Multiplayer
