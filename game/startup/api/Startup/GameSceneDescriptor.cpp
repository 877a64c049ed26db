#include "game/startup/api/Startup/GameSceneDescriptor.h"

#include <filesystem>

namespace Runtime::Startup {

std::string GameSceneDescriptor::GetSceneName() const { return std::filesystem::path(ScenePath).stem().string(); }

}  // namespace Runtime::Startup
