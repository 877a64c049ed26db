/*
 * Prepares two build configurations once, at construction, and hands out the one that fits the
 * running build. The dedicated server's comes from the command line with defaults for what is
 * absent; the client's is the configured one, given a lobby name if it has none. Both can take
 * their lobby from VersionLobbyName, so builds of the same version meet in the same lobby. Later
 * changes to the configurations are not picked up.
 */
#include "game/multiplayer/Session/MultiplayerApplicationSettingsService.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Platform/Engine/Application.h"
#include "Platform/Log/Debug.h"
#include "base/utils/ApplicationUtility.h"
#include "base/utils/RuntimeBuildUtils.h"

namespace Game::Multiplayer {

using Base::Utils::ApplicationUtility;

MultiplayerApplicationSettingsService::MultiplayerApplicationSettingsService(Platform::Di::IObjectResolver& resolver)
    : MultiplayerApplicationSettingsService(resolver.Resolve<MultiplayerConfigurations>()) {}

MultiplayerApplicationSettingsService::MultiplayerApplicationSettingsService(
    std::shared_ptr<const MultiplayerConfigurations> configurations)
    : _configurations(std::move(configurations)) {
    // Must come before the lines below: building the server configuration already reads the player
    // limit and the session name through this pointer.
    if (!_configurations) throw std::invalid_argument("MultiplayerApplicationSettingsService needs its configurations");
    _dedicatedServer = BuildDedicatedServerConfiguration();
    _clientBuild = _configurations->buildConfig;
    // A configured lobby name wins; only an empty one is replaced.
    if (_clientBuild.LobbyName.empty()) _clientBuild.LobbyName = VersionLobbyName();
}

// Returns a reference to a member, valid only as long as the service lives.
const MultiplayerBuildConfiguration& MultiplayerApplicationSettingsService::SelectedBuildConfiguration() const {
    return Base::Utils::RuntimeBuildUtils::IsServerBuild() ? _dedicatedServer : _clientBuild;
}

std::string MultiplayerApplicationSettingsService::VersionLobbyName() {
    // Outside play mode no version is asked for, and the lobby name is the prefix alone.
    const std::string version =
        Platform::Engine::Application::IsPlaying() ? Platform::Engine::Application::Version() : std::string();
    return std::string(LobbyNamePrefix) + version;
}

// A count no session can be opened for (none, or fewer) or one past what a server serves
// would open a session no one joins or size every per-player table by it: the default
// stands instead.
std::int32_t MultiplayerApplicationSettingsService::ReadMaxPlayers() const {
    int maxPlayers = 0;
    // An option that is absent or not readable as a number gives the default without a warning.
    if (!ApplicationUtility::TryGetCommandLineNumericArgument(MaxPlayersOption, maxPlayers)) return DefaultMaxPlayers;
    // With a limit of 40, the values 1 to 40 are taken as they are, while 0, -5 and 41 are logged
    // and replaced by the default.
    if (maxPlayers <= 0 || maxPlayers > _configurations->MaxPlayersLimit) {
        Platform::Log::Debug::LogWarning(fmt::format("{} {} is not a usable player count (1 to {}): using {}",
                                                     MaxPlayersOption, maxPlayers, _configurations->MaxPlayersLimit,
                                                     DefaultMaxPlayers));
        return DefaultMaxPlayers;
    }
    return maxPlayers;
}

MultiplayerBuildConfiguration MultiplayerApplicationSettingsService::BuildDedicatedServerConfiguration() const {
    MultiplayerBuildConfiguration configuration;
    configuration.IsDedicatedServer = ApplicationUtility::HasCommandLineArgument(DedicatedServerFlag);
    // The mode follows the flag alone, so without it even this configuration describes a client.
    configuration.GameMode =
        configuration.IsDedicatedServer ? Platform::Net::GameMode::Server : Platform::Net::GameMode::Client;
    configuration.MaxPlayers = ReadMaxPlayers();
    configuration.UseServerHosting = ApplicationUtility::HasCommandLineArgument(ServerHostingFlag);
    configuration.UseMatchMaking = ApplicationUtility::HasCommandLineArgument(MatchmakingFlag);

    // Reused for several options, so it is read only right after a lookup that returned true.
    std::optional<std::string> value;
    // A client build without a session name counts as none.
    const std::string& clientSession = _configurations->buildConfig.SessionName;
    // The command line comes first, then the client build's session name, then the default.
    configuration.SessionName = ApplicationUtility::TryGetCommandLineStringArgument(SessionNameOption, value)
                                    ? *value
                                    : (clientSession.empty() ? std::string(DefaultSessionName) : clientSession);
    configuration.Region =
        ApplicationUtility::TryGetCommandLineStringArgument(RegionOption, value) ? *value : DefaultRegion;
    // Read as the server's environment is, and not used by the session.
    std::string environment = DefaultEnvironmentName;
    if (ApplicationUtility::TryGetCommandLineStringArgument(EnvironmentNameOption, value)) environment = *value;
    (void)environment;

    // The server's lobby comes from the version alone; a lobby name set in the client build is not
    // consulted here, so clients using one look in a different lobby unless it matches.
    configuration.LobbyName = VersionLobbyName();

    // Logs the values after defaults and replacements, so the log shows what was settled on, not
    // what was typed.
    Platform::Log::Debug::Log(fmt::format(
        "Dedicated server configuration: GameMode {}, MaxPlayers {}, Region {}, SessionName {}, LobbyName {}, "
        "IsDedicatedServer {}, UseMatchMaking {}, UseServerHosting {}",
        static_cast<int>(configuration.GameMode), configuration.MaxPlayers, configuration.Region,
        configuration.SessionName, configuration.LobbyName, configuration.IsDedicatedServer,
        configuration.UseMatchMaking, configuration.UseServerHosting));
    return configuration;
}

}  // namespace Game::Multiplayer
