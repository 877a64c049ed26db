#pragma once

#include "Platform/Engine/Color.h"

namespace Runtime::UI {

// The glow colours of alternating list rows.
struct AlternatingUIRowVisualProperties {
    Platform::Engine::Color OutterGlowColor;
    Platform::Engine::Color InnerGlowColor;
};

}  // namespace Runtime::UI
