/*
 * Gives a configuration in Host mode a fresh GUID session name on load, replacing whatever name
 * was stored; other modes keep theirs.
 */
#include "game/multiplayer/api/MultiplayerConfigurations.h"

#include "Platform/Ids/Guid.h"

namespace Game::Multiplayer {

void MultiplayerBuildConfiguration::OnEnable() {
    if (GameMode == Platform::Net::GameMode::Host) SessionName = Platform::Ids::Guid::NewGuid().ToString();
}

void MultiplayerConfigurations::OnEnable() {
    editorConfig.OnEnable();
    buildConfig.OnEnable();
}

}  // namespace Game::Multiplayer
