#pragma once

#include "Platform/Engine/Fwd.h"

namespace App {

// The UI layer's number: the input configuration counts hits on it as over UI.
inline constexpr int UILayer = 5;

// The screen-space canvas of the game's windows and the window kit's objects on it.
void BuildUIScene(Platform::Engine::Scene& scene);

}  // namespace App
