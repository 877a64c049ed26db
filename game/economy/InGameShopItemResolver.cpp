/*
 * Looks an item up by scanning four lists of the shop configuration one after another, and returns
 * the first match, or null if there is none.
 */
#include "game/economy/InGameShopItemResolver.h"

namespace Game::Economy {

using Game::Shop::BaseInGameShopItem;

namespace {

// Accepts a list of a derived item type and returns the match as the base type. Empty entries are
// skipped.
template <typename T>
std::shared_ptr<BaseInGameShopItem> FindIn(const std::vector<std::shared_ptr<T>>& items, std::string_view id) {
    for (const auto& item : items) {
        if (item && item->Id == id) return item;
    }
    return nullptr;
}

}  // namespace

InGameShopItemResolver::InGameShopItemResolver(Platform::Di::IObjectResolver& resolver)
    : InGameShopItemResolver(resolver.Resolve<Game::Shop::InGameShopsConfig>()) {}

InGameShopItemResolver::InGameShopItemResolver(std::shared_ptr<const Game::Shop::InGameShopsConfig> config)
    : _config(std::move(config)) {}

std::shared_ptr<BaseInGameShopItem> InGameShopItemResolver::ResolveItem(std::string_view itemId) const {
    // The order decides when an id occurs twice: one present in both EquipmentShopItems and
    // Avatars gives the equipment item.
    if (auto found = FindIn(_config->EquipmentShopItems, itemId)) return found;
    if (auto found = FindIn(_config->AvatarCustomizations, itemId)) return found;
    if (auto found = FindIn(_config->Avatars, itemId)) return found;
    return FindIn(_config->TowerDecos, itemId);
}

}  // namespace Game::Economy
