/*
 * Takes the stem of the path, so "Scenes/Tower.scene" gives "Tower".
 */
#include "game/startup/api/Startup/GameSceneDescriptor.h"

#include <filesystem>

namespace Game::Startup {

std::string GameSceneDescriptor::GetSceneName() const { return std::filesystem::path(ScenePath).stem().string(); }

}  // namespace Game::Startup
