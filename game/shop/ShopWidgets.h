#pragma once

#include <string>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {
class Image;
class Toggle;
}  // namespace Platform::Ui

namespace Game::Shop::Widgets {

// The pieces the shops' windows are built of, on the 1920 x 1080 canvas in its units,
// placed from the parent's top-left corner and drawn in the HUD's looks.
Platform::Ui::RectTransform& Placed(Platform::Ui::RectTransform& parent, const char* name, Platform::Engine::Vector2 at,
                                    Platform::Engine::Vector2 size);
// Over the whole parent, `inset` inside each edge.
Platform::Ui::RectTransform& Filling(Platform::Ui::RectTransform& parent, const char* name, float inset = 0.0f);
// A rounded plate of the rectangle's size in `color`, drawn at that size.
Platform::Ui::Image* Plate(Platform::Ui::RectTransform& rect, float radius, Platform::Engine::Color color);
// A text filling its rectangle; it takes no pointer.
Platform::Ui::Label* Text(Platform::Ui::RectTransform& rect, const std::string& text, float size,
                          Platform::Ui::TextAnchor alignment, Platform::Engine::Color color);
// A caption filling its parent, `inset` from its left and right edges.
Platform::Ui::Label* Caption(Platform::Ui::RectTransform& parent, const std::string& text, float size,
                             Platform::Engine::Color color,
                             Platform::Ui::TextAnchor alignment = Platform::Ui::TextAnchor::MiddleCenter,
                             float inset = 0.0f);
// A tab: its plate in `offColor`, the highlight the toggle shows while it is on, and its
// name over both; it clicks.
Platform::Ui::Toggle* AddTab(Platform::Ui::RectTransform& bar, const char* name, Platform::Engine::Vector2 at,
                             Platform::Engine::Vector2 size, float radius, Platform::Engine::Color offColor,
                             const std::string& caption, float captionSize);

}  // namespace Game::Shop::Widgets
