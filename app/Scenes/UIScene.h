#pragma once

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"

namespace App {

// The UI layer's number: the input configuration counts hits on it as over UI.
inline constexpr int UILayer = 5;

// The screen-space canvas of the game's windows and the window kit's objects on it.
void BuildUIScene(Platform::Engine::Scene& scene);

// The standing HUD and the mobile HUD on the UI scene's canvas, injected by an injector
// of their own once the root scope is built.
void BuildHudScene(Platform::Ui::RectTransform& canvas);

}  // namespace App
