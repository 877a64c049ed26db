#pragma once

#include "Platform/Engine/Color.h"

namespace Game::UI {

// The glow colours of alternating list rows.
struct AlternatingUIRowVisualProperties {
    Platform::Engine::Color OutterGlowColor;
    Platform::Engine::Color InnerGlowColor;
};

}  // namespace Game::UI
