#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/RectTransform.h"
#include "game/platformdata/api/StoreItem.h"
#include "game/shop/api/Fwd.h"

namespace Game::Shop {

// One cell of the prize grid and the cell component on its root.
class ShopItemViewHolder {
public:
    // Null once the cell is gone.
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> Root;
    Platform::Engine::ObjectHandle<ShopItemTemplate> ShopItemCell;

    // Finds the cell component on the root and remembers it; its rectangle, or null when
    // the root carries none.
    Platform::Ui::RectTransform* GetViews();
    void Repaint(const Game::PlatformData::StoreItem& item);
};

}  // namespace Game::Shop
