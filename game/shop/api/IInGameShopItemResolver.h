#pragma once

#include <memory>
#include <string_view>

#include "game/shop/api/BaseInGameShopItem.h"

namespace Game::Shop {

// Finds a catalogue item by id: the first with that Id among equipment, avatar
// customisations, avatars, then tower decorations; none when no item has it.
class IInGameShopItemResolver {
public:
    virtual ~IInGameShopItemResolver() = default;
    virtual std::shared_ptr<BaseInGameShopItem> ResolveItem(std::string_view itemId) const = 0;
};

}  // namespace Game::Shop
