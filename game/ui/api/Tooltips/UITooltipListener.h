#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/LayoutGroup.h"
#include "Platform/Ui/UIBehaviour.h"
#include "Platform/Ui/UiEnums.h"
#include "game/ui/api/Tooltips/ITooltip.h"

namespace Game::UI {

// Shows the shared tooltip while the pointer is over its object, with the text its
// resolver gives at that moment. Blank text shows nothing, but leaving still hides the
// tooltip (another listener may have shown it).
class UITooltipListener : public Platform::Ui::UIBehaviour,
                          public Platform::Ui::IPointerEnterHandler,
                          public Platform::Ui::IPointerExitHandler {
public:
    using ContentResolver = std::function<std::string()>;

    bool overrideDefaultValues = false;
    Platform::Ui::TextAnchor anchor = Platform::Ui::TextAnchor::UpperLeft;
    Platform::Engine::Vector2 offset{0.0f, 0.0f};
    Platform::Ui::RectOffset padding;
    float maxWidth = 650.0f;

    void Repaint(std::shared_ptr<ITooltip> tooltip, ContentResolver contentResolver, bool useTex);
    bool IsMouseOVer() const { return _isMouseOver; }

    void OnPointerEnter(Platform::Ui::PointerEventData& eventData) override;
    void OnPointerExit(Platform::Ui::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Exit();

    std::shared_ptr<ITooltip> _tooltip;
    ContentResolver _contentResolver;
    bool _useTex = false;
    bool _isMouseOver = false;
};

}  // namespace Game::UI
