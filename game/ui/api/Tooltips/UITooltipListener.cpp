/*
 * Feeds a shared tooltip from pointer events. Repaint just stores the source; the text is resolved
 * at the next pointer entry, so a tooltip already showing keeps its old text.
 */
#include "game/ui/api/Tooltips/UITooltipListener.h"

#include <utility>

#include "base/utils/StringUtils.h"

namespace Game::UI {

void UITooltipListener::Repaint(std::shared_ptr<ITooltip> tooltip, ContentResolver contentResolver, bool useTex) {
    _tooltip = std::move(tooltip);
    _contentResolver = std::move(contentResolver);
    _useTex = useTex;
}

void UITooltipListener::OnPointerEnter(Platform::Ui::PointerEventData&) {
    // A missing resolver counts as blank text.
    const std::string content = _contentResolver ? _contentResolver() : std::string();
    if (Base::Utils::StringUtils::IsNullOrWhiteSpace(content) || !_tooltip) return;
    if (overrideDefaultValues) {
        _tooltip->SetContent(content, anchor, offset, padding, maxWidth, _useTex);
    } else {
        _tooltip->SetContent(content, _useTex);
    }
    _isMouseOver = true;
    _tooltip->ToggleActive(true);
}

void UITooltipListener::OnPointerExit(Platform::Ui::PointerEventData&) { Exit(); }

void UITooltipListener::OnDisable() {
    UIBehaviour::OnDisable();
    // An object disabled under the pointer may get no exit event, so the tooltip is hidden here;
    // the flag keeps a listener that showed nothing from hiding another's tooltip.
    if (_isMouseOver) Exit();
}

void UITooltipListener::Exit() {
    _isMouseOver = false;
    if (_tooltip) _tooltip->ToggleActive(false);
}

}  // namespace Game::UI
