/*
 * Steps through a list of shop items and keeps one of them instantiated in the scene. SetSource
 * and ChangePreview set the position in the list, and both go through UpdatePreview, which clears
 * the old object, builds the new one and publishes the change. Clearing removes only the object
 * and hides its companions: the list and index stay, so a later UpdatePreview can show the same
 * item again.
 */
#include "game/economy/InGameShopItemPreviewer.h"

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "base/sceneobjects/SceneObjectUtils.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/vfx/api/BaseEffect.h"

namespace Game::Economy {

using Game::Shop::BaseInGameShopItem;
using Game::Startup::GameLoadStateChangeEventArgs;

// UpdatePreview publishes through _changed, so this has to run before a preview is shown.
void InGameShopItemPreviewer::OnConstruct() {
    _changed = Resolver().Resolve<Platform::Bus::IPublisher<Game::Shop::PreviewedItemChangeEventArgs>>();
}

std::vector<Platform::Bus::Subscription> InGameShopItemPreviewer::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const GameLoadStateChangeEventArgs> args, Platform::Async::CancellationToken) {
            if (args->GameState() != Game::Startup::GameState::GameReady) ClearPreview();
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void InGameShopItemPreviewer::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    ClearPreview();
}

// The index is taken unchecked; one outside the list, or an empty list, simply leaves nothing
// previewed.
void InGameShopItemPreviewer::SetSource(std::vector<std::shared_ptr<BaseInGameShopItem>> items,
                                        std::int32_t currentIndex) {
    _items = std::move(items);
    _hasSource = true;
    _index = currentIndex;
    UpdatePreview();
}

std::shared_ptr<BaseInGameShopItem> InGameShopItemPreviewer::GetCurrentPreviewedItem() const {
    // The negative test comes before the cast, which would turn -1 into a huge unsigned value.
    if (!_hasSource || _index < 0 || static_cast<std::size_t>(_index) >= _items.size()) return nullptr;
    return _items[static_cast<std::size_t>(_index)];
}

std::int32_t InGameShopItemPreviewer::ChangePreview(std::int32_t shiftAmount) {
    if (!_hasSource || _items.empty()) {
        Platform::Log::Debug::LogWarning("InGameShopItemPreviewer: ChangePreview before a source with items was set");
        return _index;
    }
    const auto count = static_cast<std::int64_t>(_items.size());
    // Added in 64 bits, so that a large shift cannot overflow before the range check.
    std::int64_t index = static_cast<std::int64_t>(_index) + shiftAmount;
    // A wrap by one step, whatever the shift.
    if (index < 0) index = count - 1;
    // With 5 items, index 3 shifted by 4 is 7 and becomes 0, not 2; index 1 shifted by -3 becomes
    // 4.
    if (index >= count) index = 0;
    // In a list of one item, a step either way wraps back to the same index, and the preview is
    // not rebuilt.
    if (index == _index) return _index;
    _index = static_cast<std::int32_t>(index);
    UpdatePreview();
    return _index;
}

void InGameShopItemPreviewer::SetPreviewingObjectsActive(bool active) {
    for (const auto& handle : activateOnPreviewing) {
        if (Platform::Engine::GameObject* object = handle.Get())
            Base::SceneObjects::SceneObjectUtils::SetActiveNoGC(*object, active);
    }
}

// May be called with nothing shown: the handle is then empty and only the companion objects are
// switched off.
void InGameShopItemPreviewer::ClearPreview() {
    SetPreviewingObjectsActive(false);
    if (Platform::Engine::GameObject* instance = _instance.Get()) Platform::Engine::GameObject::Destroy(*instance);
    _instance.Reset();
}

void InGameShopItemPreviewer::UpdatePreview() {
    // Clearing first means that a missing item, template or origin leaves an empty preview and not
    // the previous item.
    ClearPreview();
    const auto item = GetCurrentPreviewedItem();
    if (!item) return;
    const Game::Shop::SceneObjectTemplate& preview = item->GetPreview();
    Platform::Engine::Transform* origin = previewOrigin.Get();
    if (!preview || !origin) {
        Platform::Log::Debug::LogError(
            fmt::format("InGameShopItemPreviewer: {} has no preview template or no origin to show it at", item->Id));
        return;
    }
    SetPreviewingObjectsActive(true);
    Platform::Engine::GameObject& instance = preview(*origin);
    // Dependencies are injected before the effect plays and before subscribers receive the object.
    Resolver().InjectGameObject(instance);
    // Stored before publishing, so a subscriber that calls GetPreviewInstance gets the new object.
    _instance = &instance;
    Base::SceneObjects::SceneObjectUtils::SetLayerRecursively(
        instance, Base::SceneObjects::SceneObjectUtils::LayerMaskToLayerIndex(previewLayerMask));
    if (auto* effect = instance.GetComponent<Game::Vfx::BaseEffect>()) effect->Play(true, 0.0f);
    _changed->Publish(Game::Shop::PreviewedItemChangeEventArgs(item, &instance, _index));
}

}  // namespace Game::Economy
