#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/shop/api/IInGameShopItemPreviewService.h"
#include "game/shop/api/IShopItemPreviewInputHandler.h"

namespace Game::Economy {

// Turns the previewed item about the world's up axis while the pointer drags over the
// preview: minus the horizontal movement, in degrees. Scrolling over the preview is
// ignored, so a scroll wheel or a trackpad over the shop never breaks its input.
class ShopItemPreviewInputHandler final : public Game::Shop::IShopItemPreviewInputHandler {
public:
    // The preview service is a scene component: it is looked up when first needed.
    explicit ShopItemPreviewInputHandler(Platform::Di::IObjectResolver& resolver);

    void OnBeginDrag(Platform::Ui::PointerEventData& pointerEvent) override;
    void OnDrag(Platform::Ui::PointerEventData& pointerEvent) override;
    void OnEndDrag(Platform::Ui::PointerEventData& pointerEvent) override;
    void OnScroll(Platform::Ui::PointerEventData& pointerEvent) override;

    bool IsDragging() const { return _dragging; }

private:
    Game::Shop::IInGameShopItemPreviewService* Preview();

    Platform::Di::IObjectResolver* _resolver;
    std::shared_ptr<Game::Shop::IInGameShopItemPreviewService> _preview;
    bool _dragging = false;
};

}  // namespace Game::Economy
