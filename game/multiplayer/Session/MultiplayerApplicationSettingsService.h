#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/multiplayer/api/IMultiplayerApplicationSettingsService.h"
#include "game/multiplayer/api/MultiplayerConfigurations.h"

namespace Game::Multiplayer {

// The run's session configurations. The dedicated server's is built at construction, on
// every build, from the process arguments:
//   "-dedicatedServer"        IsDedicatedServer and mode Server (3); else Client (5)
//   "-maxPlayers" <n>         MaxPlayers; 64 when absent, last or not a number, and, with a
//                             warning, when 0, negative or past MaxPlayersLimit
//   "-serverHosting"          UseServerHosting
//   "-matchmaking"            UseMatchMaking
//   "-sessionName" <text>     SessionName; else the client build's
//   "-region" <text>          Region; else "us"
//   "-envName" <text>         read and dropped ("dev" without it)
// and LobbyName is LobbyNamePrefix followed by the application version.
class MultiplayerApplicationSettingsService final : public IMultiplayerApplicationSettingsService {
public:
    static constexpr const char* DedicatedServerFlag = "-dedicatedServer";
    static constexpr const char* MaxPlayersOption = "-maxPlayers";
    static constexpr const char* ServerHostingFlag = "-serverHosting";
    static constexpr const char* MatchmakingFlag = "-matchmaking";
    static constexpr const char* SessionNameOption = "-sessionName";
    static constexpr const char* RegionOption = "-region";
    static constexpr const char* EnvironmentNameOption = "-envName";
    // The same on servers and clients: a client finds only the sessions of its own version.
    static constexpr const char* LobbyNamePrefix = "korvo-";
    static constexpr std::int32_t DefaultMaxPlayers = 64;
    static constexpr const char* DefaultSessionName = "OpenWorldHelloWorld";
    static constexpr const char* DefaultRegion = "us";
    static constexpr const char* DefaultEnvironmentName = "dev";

    // Resolves the MultiplayerConfigurations asset.
    explicit MultiplayerApplicationSettingsService(Platform::Di::IObjectResolver& resolver);
    explicit MultiplayerApplicationSettingsService(std::shared_ptr<const MultiplayerConfigurations> configurations);

    const MultiplayerBuildConfiguration& DedicatedServerConfiguration() const override { return _dedicatedServer; }
    const MultiplayerBuildConfiguration& EditorConfiguration() const override { return _configurations->editorConfig; }
    // The shipped client build, its lobby the server's when the asset names none: a player
    // finds only the sessions of its own version.
    const MultiplayerBuildConfiguration& ClientBuildConfiguration() const override { return _clientBuild; }
    const MultiplayerBuildConfiguration& SelectedBuildConfiguration() const override;

private:
    MultiplayerBuildConfiguration BuildDedicatedServerConfiguration() const;
    static std::string VersionLobbyName();
    std::int32_t ReadMaxPlayers() const;

    std::shared_ptr<const MultiplayerConfigurations> _configurations;
    MultiplayerBuildConfiguration _dedicatedServer;
    MultiplayerBuildConfiguration _clientBuild;
};

}  // namespace Game::Multiplayer
