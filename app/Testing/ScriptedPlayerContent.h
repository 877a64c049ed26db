#pragma once

#include <vector>

#include "Platform/Engine/Fwd.h"

namespace App::Testing {

// The test builds' share of the multiplayer scene: the scripted player (which the scene's
// injector must take: the objects returned) and the log of remote copies' positions.
class ScriptedPlayerContent {
public:
    static constexpr const char* ObjectName = "ScriptedPlayer";

    static std::vector<Platform::Engine::GameObject*> Build(Platform::Engine::Scene& scene);
};

}  // namespace App::Testing
