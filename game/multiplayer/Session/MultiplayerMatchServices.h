#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/multiplayer/api/IMultiplayerSessionServices.h"
#include "game/multiplayer/api/MultiplayerOperationResult.h"

namespace Game::Auth {
class IAuthenticationServiceCollection;
}
namespace Game::Startup {
class IGameLoadingContextService;
}

namespace Game::Multiplayer {

struct MultiplayerConfigurations;

// Remembers the id of the match each Joined announced; the last one stays after a disconnect.
class MultiplayerMatchInfoProvider final : public IMultiplayerMatchInfoProvider, public Platform::Di::IDisposable {
public:
    explicit MultiplayerMatchInfoProvider(Platform::Di::IObjectResolver& resolver);
    ~MultiplayerMatchInfoProvider() override;

    std::optional<std::string> MatchId() const override;
    void Dispose() override;

private:
    std::optional<MultiplayerMatchInfo> _matchInfo;
    Platform::Bus::SubscriptionBag _subscriptions;
};

// Moves this client to a friend's match: records it in the loading context and ends the
// session; the reload after the disconnect joins the recorded match. A match id not of the
// matchmaker's form is refused with "Invalid match id" and changes nothing.
class MultiplayerMatchJoinService final : public IMultiplayerMatchJoinService {
public:
    explicit MultiplayerMatchJoinService(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<Base::Results::APIResponse<>> StartMatchJoinAsync(std::string matchId) override;

private:
    std::shared_ptr<Game::Startup::IGameLoadingContextService> _loadingContext;
    std::shared_ptr<IMultiplayerDisconnectionService> _disconnection;
    std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> _auth;
    std::shared_ptr<const MultiplayerConfigurations> _configurations;
};

}  // namespace Game::Multiplayer
