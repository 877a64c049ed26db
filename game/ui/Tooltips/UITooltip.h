#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "game/ui/UIText.h"
#include "game/ui/api/Tooltips/ITooltip.h"
#include "game/ui/api/UIRefreshable.h"

namespace Game::UI {

// Where the tooltip sits next to the pointer; handed to the pointer follower.
struct TooltipPlacement {
    Platform::Ui::TextAnchor Anchor = Platform::Ui::TextAnchor::UpperLeft;
    Platform::Engine::Vector2 Offset{0.0f, 0.0f};
    Platform::Ui::RectOffset Padding;
};

// The shared tooltip. It fades in unscaled time, so a paused game still fades it; a hide
// switches the object off only when its fade ends with the tooltip still hidden, so
// hiding and showing again within the fade leaves it on and fully visible.
class UITooltip : public UIPanel<std::string>, public ITooltip {
public:
    Platform::Engine::ObjectHandle<Platform::Ui::CanvasGroup> tooltipView;
    float fadeDuration = 0.2f;
    Platform::Ui::TextAnchor defaultAnchor = Platform::Ui::TextAnchor::UpperLeft;
    Platform::Engine::Vector2 defaultOffset{0.0f, 0.0f};
    Platform::Ui::RectOffset defaultPadding;
    float defaultMaxWidth = 650.0f;
    // The pointer follower's placement setter, wired by the scene's content.
    std::function<void(const TooltipPlacement&)> pointerFollower;
    Platform::Engine::ObjectHandle<UIText> text;
    // The view for math text; a label that the formula renderer draws.
    Platform::Engine::ObjectHandle<Platform::Ui::Label> texText;
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::RectTransform>> rebuildableLayouts;
    bool isVisible = false;

    void ToggleActive(bool isActive) override;
    void SetContent(const std::string& content, bool useTex) override;
    void SetContent(const std::string& content, Platform::Ui::TextAnchor anchor, Platform::Engine::Vector2 offset,
                    Platform::Ui::RectOffset padding, float maxWidth, bool useTex) override;

    const TooltipPlacement& Placement() const { return _placement; }
    bool UsesTex() const { return _useTex; }

protected:
    void OnRefresh(const std::string& content) override;

private:
    bool _useTex = false;
    TooltipPlacement _placement;
    std::shared_ptr<Platform::Tween::Tween> _fade;
};

}  // namespace Game::UI
