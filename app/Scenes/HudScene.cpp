#include "app/Scenes/HudScene.h"

#include "presentation/Hud/Display/HudContent.h"

namespace Runtime::App {

void BuildHudScene(Platform::Ui::RectTransform& canvas) { Runtime::Hud::HudContent::BuildHud(canvas); }

}  // namespace Runtime::App
