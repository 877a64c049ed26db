#pragma once

#include "Platform/Engine/Color.h"

namespace Platform::Ui {

// The tints of a selectable's states, and how fast it fades between them.
struct ColorBlock {
    Engine::Color normalColor = Engine::Color::White();
    Engine::Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Engine::Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Engine::Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Engine::Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

}  // namespace Platform::Ui
