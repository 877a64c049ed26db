#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/shop/api/BaseInGameShopItem.h"

namespace Platform::Engine {
class GameObject;
}

namespace Game::Shop {

// The 3-D preview of one shop item out of a list.
class IInGameShopItemPreviewService {
public:
    virtual ~IInGameShopItemPreviewService() = default;

    // None while nothing is shown.
    virtual Platform::Engine::GameObject* GetPreviewInstance() const = 0;
    // Moves by shift with a wrap of one step (below 0 to the last item, past the last to
    // the first); the new index.
    virtual std::int32_t ChangePreview(std::int32_t shiftAmount) = 0;
    virtual std::shared_ptr<BaseInGameShopItem> GetCurrentPreviewedItem() const = 0;
    virtual void ClearPreview() = 0;
    virtual void UpdatePreview() = 0;
    virtual void SetSource(std::vector<std::shared_ptr<BaseInGameShopItem>> items, std::int32_t currentIndex) = 0;
};

}  // namespace Game::Shop
