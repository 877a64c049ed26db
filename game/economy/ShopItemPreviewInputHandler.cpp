/*
 * Turns pointer drags into rotation of the item the preview service currently shows. Begin and end
 * events only switch a flag, and drag events outside that span are ignored.
 */
#include "game/economy/ShopItemPreviewInputHandler.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/EventData.h"

namespace Game::Economy {

ShopItemPreviewInputHandler::ShopItemPreviewInputHandler(Platform::Di::IObjectResolver& resolver)
    : _resolver(&resolver) {}

Game::Shop::IInGameShopItemPreviewService* ShopItemPreviewInputHandler::Preview() {
    // A failed lookup leaves the pointer empty, so the next call tries again; once found, the
    // service is kept.
    if (!_preview) _preview = _resolver->TryResolve<Game::Shop::IInGameShopItemPreviewService>();
    return _preview.get();
}

void ShopItemPreviewInputHandler::OnBeginDrag(Platform::Ui::PointerEventData&) { _dragging = true; }

void ShopItemPreviewInputHandler::OnDrag(Platform::Ui::PointerEventData& pointerEvent) {
    if (!_dragging) return;
    auto* preview = Preview();
    Platform::Engine::GameObject* instance = preview ? preview->GetPreviewInstance() : nullptr;
    if (!instance) return;
    Platform::Engine::Transform& transform = instance->GetTransform();
    // The new turn is the left factor, so it applies about the fixed up axis and adds to earlier
    // turns: delta.x = 15 turns by -15 degrees.
    transform.SetRotation(
        Platform::Engine::Quaternion::AngleAxis(-pointerEvent.delta.x, Platform::Engine::Vector3::Up()) *
        transform.GetRotation());
}

void ShopItemPreviewInputHandler::OnEndDrag(Platform::Ui::PointerEventData&) { _dragging = false; }

void ShopItemPreviewInputHandler::OnScroll(Platform::Ui::PointerEventData&) {}

}  // namespace Game::Economy
