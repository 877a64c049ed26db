#pragma once

#include <memory>

#include "Platform/Engine/Color.h"
#include "Platform/Ui/Sprite.h"

namespace Game::UI {

// The glow colours of alternating list rows.
struct AlternatingUIRowVisualProperties {
    Platform::Engine::Color OutterGlowColor;
    Platform::Engine::Color InnerGlowColor;
};

// The looks of a row of test components: its glow and the colours of its score, apply
// text and switch.
struct KorvoTestComponentRowVisualProperties : AlternatingUIRowVisualProperties {
    Platform::Engine::Color ScoreTextColor;
    Platform::Engine::Color ApplyTextColor;
    Platform::Engine::Color SwitchBorderColor;
    Platform::Engine::Color SwitchBackgroundColor;
    std::shared_ptr<Platform::Ui::Sprite> SwitchHandleImage;
};

}  // namespace Game::UI
