#pragma once

namespace Platform::Ui {
class RectTransform;
}

namespace Runtime::App {

// The standing HUD on the UI scene's canvas.
void BuildHudScene(Platform::Ui::RectTransform& canvas);

}  // namespace Runtime::App
