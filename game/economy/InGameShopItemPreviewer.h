#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/shop/api/IInGameShopItemPreviewService.h"
#include "game/shop/api/ShopEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine

namespace Game::Economy {

// Shows one shop item of a list as a 3-D preview under previewOrigin, on the preview's
// layer, its effect playing. Cleared at every game state but GameReady.
class InGameShopItemPreviewer final : public Game::World::CompositeSubscriberComponent,
                                      public Game::Shop::IInGameShopItemPreviewService {
public:
    // Shown only while an item is previewed.
    std::vector<Platform::Engine::ObjectHandle<Platform::Engine::GameObject>> activateOnPreviewing;
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> previewOrigin;
    // Names the one layer the preview is moved to.
    int previewLayerMask = 0;

    Platform::Engine::GameObject* GetPreviewInstance() const override { return _instance.Get(); }
    std::int32_t ChangePreview(std::int32_t shiftAmount) override;
    std::shared_ptr<Game::Shop::BaseInGameShopItem> GetCurrentPreviewedItem() const override;
    void ClearPreview() override;
    void UpdatePreview() override;
    void SetSource(std::vector<std::shared_ptr<Game::Shop::BaseInGameShopItem>> items,
                   std::int32_t currentIndex) override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    void SetPreviewingObjectsActive(bool active);

    std::shared_ptr<Platform::Bus::IPublisher<Game::Shop::PreviewedItemChangeEventArgs>> _changed;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _instance;
    std::vector<std::shared_ptr<Game::Shop::BaseInGameShopItem>> _items;
    bool _hasSource = false;
    std::int32_t _index = 0;
};

}  // namespace Game::Economy
