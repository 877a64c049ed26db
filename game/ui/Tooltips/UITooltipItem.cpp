/*
 * Hands the listener on the same object the shared tooltip and a way to read this item's text.
 */
#include "game/ui/Tooltips/UITooltipItem.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"

namespace Game::UI {

void UITooltipItem::Construct(Platform::Di::IObjectResolver& resolver) { Construct(resolver.Resolve<ITooltip>()); }

void UITooltipItem::Construct(std::shared_ptr<ITooltip> tooltip) {
    _listener = GetGameObject().GetComponent<UITooltipListener>();
    if (!_listener) {
        Platform::Log::Debug::LogError("UITooltipItem has no UITooltipListener on its object", this);
        return;
    }
    Platform::Engine::ObjectHandle<UITooltipItem> self(this);
    _listener->Repaint(
        std::move(tooltip),
        [self] {
            // The text is read at each call, so a changed tip needs no new binding; a destroyed
            // item gives an empty string.
            UITooltipItem* item = self.Get();
            return item ? item->tip : std::string();
        },
        false);
}

}  // namespace Game::UI
