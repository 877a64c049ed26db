#pragma once

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"
#include "app/Fwd.h"

namespace App {

// The UI layer's number: the input configuration counts hits on it as over UI.
inline constexpr int UILayer = 5;

// The screen-space canvas of the game's windows and the window kit's objects on it; the
// HUD's sounds are the content's. `studentForms`: a student at the run's window fills in
// the sign-in forms and the complete-profile form. A run without a window has none of
// them, so that a load needing a completed profile fails at once instead of waiting for a
// form nobody sees (its command line signs it in).
void BuildUIScene(Platform::Engine::Scene& scene, const GameContent& content, bool studentForms = true);

// The standing HUD and the mobile HUD on the UI scene's canvas, injected by an injector
// of their own once the root scope is built.
void BuildHudScene(Platform::Ui::RectTransform& canvas, const GameContent& content);

}  // namespace App
