#include "game/economy/BasicInGameShopItemPreviewInputSender.h"

namespace Runtime::Economy {

void BasicInGameShopItemPreviewInputSender::Construct(Platform::Di::IObjectResolver& resolver) {
    _handler = resolver.Resolve<Runtime::Shop::IShopItemPreviewInputHandler>();
}

void BasicInGameShopItemPreviewInputSender::OnBeginDrag(Platform::Ui::PointerEventData& eventData) {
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

}  // namespace Runtime::Economy
