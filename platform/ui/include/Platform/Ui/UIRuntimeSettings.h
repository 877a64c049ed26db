#pragma once

#include "Platform/Engine/Vector2.h"

namespace Platform::Ui {

// The UI's start-up values; the renderer replaces the screen size with its window's.
struct UIRuntimeSettings {
    Engine::Vector2 ScreenSize{1920.0f, 1080.0f};
    // Dots per inch of the screen, for a scaler that keeps physical sizes.
    float ScreenDpi = 96.0f;
};

}  // namespace Platform::Ui
