#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Services/IMatchmaker.h"
#include "game/multiplayer/api/IGameServicesService.h"
#include "game/multiplayer/api/MultiplayerConfigurations.h"
#include "game/startup/api/Config/AppUpdateConfig.h"

namespace Game::Multiplayer {

// The game-services step of a session start. With matchmaking it files a one-player
// ticket in "DefaultQueue" with the attribute "appversion" (the application version
// without its dots) and polls it once a second of game time until the matchmaker
// assigns a match; without, it answers the configuration's session name at once.
//
// The poll ends with the match id (Found), 3007 (Timeout), 3006 (Failed, with the
// matchmaker's message) or 3008 (a status it does not know), and with 3009 "Failed to
// determine ticket status." once TicketPollTimeoutSeconds passed without one of those, so
// a silent matchmaker never holds the load for ever. A status request that fails counts as
// no answer. A ticket whose poll ends without a match is deleted.
class GameClientGameServicesService final : public IGameServicesService {
public:
    static constexpr const char* QueueName = "DefaultQueue";
    static constexpr const char* MatchRuleAppVersionKey = "appversion";

    // The signed-in player's game-services id; none when signed out.
    using PlayerIdSource = std::function<std::optional<std::string>()>;

    // Resolves AppUpdateConfig, MultiplayerConfigurations and the sign-in collection at
    // construction, and the matchmaker when a ticket is first filed.
    explicit GameClientGameServicesService(Platform::Di::IObjectResolver& resolver);
    GameClientGameServicesService(std::shared_ptr<const Game::Startup::AppUpdateConfig> appUpdateConfig,
                                  std::shared_ptr<const MultiplayerConfigurations> configurations,
                                  std::shared_ptr<Platform::Services::IMatchmaker> matchmaker, PlayerIdSource playerId);

    Platform::Async::Task<MultiplayerOperationResult<MultiplayerTicket>> StartServiceAsync(
        MultiplayerBuildConfiguration configuration, Platform::Async::CancellationToken cancellation) override;
    // Always success (true), at once.
    Platform::Async::Task<MultiplayerOperationResult<bool>> FinalizeServiceAsync(
        Platform::Async::CancellationToken cancellation) override;

private:
    using TicketResult = MultiplayerOperationResult<MultiplayerTicket>;

    // Raises MultiplayerOperationException 3001 with the cause's message on any failure.
    Platform::Async::Task<std::string> CreateTicketAsync(Platform::Async::CancellationToken cancellation);
    static Platform::Async::Task<TicketResult> PollTicketAsync(
        std::shared_ptr<Platform::Services::IMatchmaker> matchmaker, std::string ticketId, double timeoutSeconds,
        Platform::Async::CancellationToken cancellation);
    static Platform::Async::Task<std::optional<Platform::Services::MatchmakerTicketStatus>> RequestStatusAsync(
        std::shared_ptr<Platform::Services::IMatchmaker> matchmaker, std::string ticketId,
        Platform::Async::CancellationToken cancellation, Platform::Async::CancellationToken deadline);
    static std::optional<TicketResult> Interpret(
        const std::optional<Platform::Services::MatchmakerTicketStatus>& status);
    static Platform::Async::Task<void> DeleteTicketAsync(std::shared_ptr<Platform::Services::IMatchmaker> matchmaker,
                                                         std::string ticketId);

    std::shared_ptr<const Game::Startup::AppUpdateConfig> _appUpdateConfig;
    std::shared_ptr<const MultiplayerConfigurations> _configurations;
    std::shared_ptr<Platform::Services::IMatchmaker> _matchmaker;
    // Finds the matchmaker when none was given: it is asked for only with matchmaking on.
    std::function<std::shared_ptr<Platform::Services::IMatchmaker>()> _findMatchmaker;
    PlayerIdSource _playerId;
};

}  // namespace Game::Multiplayer
