#pragma once

#include <string>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/LayoutGroup.h"
#include "Platform/Ui/UiEnums.h"

namespace Game::UI {

// The one shared hover text; hover listeners feed it.
class ITooltip {
public:
    virtual ~ITooltip() = default;
    // Shown (fading in) or hidden (fading out, then switched off).
    virtual void ToggleActive(bool isActive) = 0;
    // With the tooltip's own placement and width.
    virtual void SetContent(const std::string& content, bool useTex) = 0;
    virtual void SetContent(const std::string& content, Platform::Ui::TextAnchor anchor,
                            Platform::Engine::Vector2 offset, Platform::Ui::RectOffset padding, float maxWidth,
                            bool useTex) = 0;
};

}  // namespace Game::UI
