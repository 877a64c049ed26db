#pragma once

#include <string>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/UiEnums.h"

namespace Game::Hud::Widgets {

// The pieces the game's windows are built of (the question screens, the account forms), on
// the 1920 x 1080 canvas in its units, placed from the parent's top-left corner and drawn
// in the HUD's looks.

// A text of its own rectangle; it takes no pointer and reads rich-text tags.
Platform::Ui::Label* Text(Platform::Ui::RectTransform& parent, const std::string& name, Platform::Engine::Vector2 at,
                          Platform::Engine::Vector2 size, const std::string& text, float fontSize,
                          Platform::Ui::TextAnchor alignment = Platform::Ui::TextAnchor::MiddleLeft);
// A rounded plate of the rectangle's size in `color`, drawn at that size.
Platform::Ui::Image* Plate(Platform::Ui::RectTransform& rect, Platform::Engine::Color color);
// A button with its caption; it clicks.
Platform::Ui::Button* AddButton(Platform::Ui::RectTransform& parent, const std::string& name,
                                Platform::Engine::Vector2 at, Platform::Engine::Vector2 size,
                                Platform::Engine::Color look, const std::string& caption);

}  // namespace Game::Hud::Widgets
