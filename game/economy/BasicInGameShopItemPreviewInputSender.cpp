/*
 * Passes each pointer event on to the resolved preview handler unchanged and keeps no drag state
 * of its own.
 */
#include "game/economy/BasicInGameShopItemPreviewInputSender.h"

namespace Game::Economy {

void BasicInGameShopItemPreviewInputSender::Construct(Platform::Di::IObjectResolver& resolver) {
    _handler = resolver.Resolve<Game::Shop::IShopItemPreviewInputHandler>();
}

void BasicInGameShopItemPreviewInputSender::OnBeginDrag(Platform::Ui::PointerEventData& eventData) {
    // The pointer is null until Construct has run, and an event that comes earlier is dropped. The
    // other three methods follow the same rule.
    if (_handler) _handler->OnBeginDrag(eventData);
}

void BasicInGameShopItemPreviewInputSender::OnDrag(Platform::Ui::PointerEventData& eventData) {
    if (_handler) _handler->OnDrag(eventData);
}

void BasicInGameShopItemPreviewInputSender::OnEndDrag(Platform::Ui::PointerEventData& eventData) {
    if (_handler) _handler->OnEndDrag(eventData);
}

void BasicInGameShopItemPreviewInputSender::OnScroll(Platform::Ui::PointerEventData& eventData) {
    if (_handler) _handler->OnScroll(eventData);
}

}  // namespace Game::Economy
