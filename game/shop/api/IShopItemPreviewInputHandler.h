#pragma once

namespace Platform::Ui {
class PointerEventData;
}

namespace Game::Shop {

// Pointer input over the shop preview: a horizontal drag turns the previewed item.
class IShopItemPreviewInputHandler {
public:
    virtual ~IShopItemPreviewInputHandler() = default;

    virtual void OnBeginDrag(Platform::Ui::PointerEventData& pointerEvent) = 0;
    virtual void OnDrag(Platform::Ui::PointerEventData& pointerEvent) = 0;
    virtual void OnEndDrag(Platform::Ui::PointerEventData& pointerEvent) = 0;
    // Scrolling does nothing to the preview.
    virtual void OnScroll(Platform::Ui::PointerEventData& pointerEvent) = 0;
};

}  // namespace Game::Shop
