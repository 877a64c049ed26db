#pragma once

#include "game/multiplayer/api/MultiplayerConfigurations.h"

namespace Game::Multiplayer {

// The session configurations of this run: the asset's two, the one a dedicated server
// builds from its command line, and the one this kind of build starts with.
class IMultiplayerApplicationSettingsService {
public:
    virtual ~IMultiplayerApplicationSettingsService() = default;
    virtual const MultiplayerBuildConfiguration& DedicatedServerConfiguration() const = 0;
    // Never selected by a player or a server build.
    virtual const MultiplayerBuildConfiguration& EditorConfiguration() const = 0;
    virtual const MultiplayerBuildConfiguration& ClientBuildConfiguration() const = 0;
    // The dedicated server's on a server build, the client build's everywhere else.
    virtual const MultiplayerBuildConfiguration& SelectedBuildConfiguration() const = 0;
};

}  // namespace Game::Multiplayer
