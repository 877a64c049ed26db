#pragma once

#include <memory>

#include "Platform/Engine/Color.h"
#include "Platform/Ui/Sprite.h"
#include "game/ui/Models/AlternatingUIRowVisualProperties.h"

namespace Game::UI {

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
