#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Fwd.h"

namespace App::Testing {

// The HUD's scene components of the loaded scenes that are missing, not injected or not
// listening, by name; empty when the whole HUD is live.
std::vector<std::string> HudElementsNotLive(const Platform::Engine::SceneManager& scenes);

// The lines of a log that tell of a dependency nothing provided.
std::vector<std::string> UnresolvedDependencies(const std::vector<std::string>& lines);

}  // namespace App::Testing
