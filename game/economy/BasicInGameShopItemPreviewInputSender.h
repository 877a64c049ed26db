/*
 * Declares a component that receives drag and scroll events from the UI event system and forwards
 * them to one injected handler. Construct has to run before events have any effect.
 */
#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "game/shop/api/IShopItemPreviewInputHandler.h"

namespace Game::Economy {

// The screen area over the shop preview: hands its pointer drags and scrolls to the
// preview's input handler.
class BasicInGameShopItemPreviewInputSender final : public Platform::Engine::Component,
                                                    public Platform::Di::IInjectable,
                                                    public Platform::Ui::IBeginDragHandler,
                                                    public Platform::Ui::IDragHandler,
                                                    public Platform::Ui::IEndDragHandler,
                                                    public Platform::Ui::IScrollHandler {
public:
    // Resolves IShopItemPreviewInputHandler.
    void Construct(Platform::Di::IObjectResolver& resolver) override;

    // The event is passed by reference, so the handler works on the same event data that the UI
    // system sent.
    void OnBeginDrag(Platform::Ui::PointerEventData& eventData) override;
    void OnDrag(Platform::Ui::PointerEventData& eventData) override;
    void OnEndDrag(Platform::Ui::PointerEventData& eventData) override;
    void OnScroll(Platform::Ui::PointerEventData& eventData) override;

private:
    // Shared with the container, so the handler stays alive as long as this component does.
    std::shared_ptr<Game::Shop::IShopItemPreviewInputHandler> _handler;
};

}  // namespace Game::Economy
