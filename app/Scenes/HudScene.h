#pragma once

#include "Platform/Ui/Fwd.h"

namespace App {

// The standing HUD and the mobile HUD on the UI scene's canvas, injected by an injector
// of their own once the root scope is built.
void BuildHudScene(Platform::Ui::RectTransform& canvas);

}  // namespace App
