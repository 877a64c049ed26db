/*
 * Declares an item lookup that reads the shared configuration at each call and keeps no index of
 * its own.
 */
#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/shop/api/IInGameShopItemResolver.h"
#include "game/shop/api/InGameShopsConfig.h"

namespace Game::Economy {

// Finds catalogue items by id in InGameShopsConfig.
class InGameShopItemResolver final : public Game::Shop::IInGameShopItemResolver {
public:
    explicit InGameShopItemResolver(Platform::Di::IObjectResolver& resolver);
    // The configuration must not be null, because ResolveItem dereferences it unchecked.
    explicit InGameShopItemResolver(std::shared_ptr<const Game::Shop::InGameShopsConfig> config);

    // Gives null for an id that is in none of the lists.
    std::shared_ptr<Game::Shop::BaseInGameShopItem> ResolveItem(std::string_view itemId) const override;

private:
    std::shared_ptr<const Game::Shop::InGameShopsConfig> _config;
};

}  // namespace Game::Economy
