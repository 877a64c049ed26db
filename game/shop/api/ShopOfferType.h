#pragma once

namespace Game::Shop {

// The badge a currency pack carries in its shop.
enum class ShopOfferType { None = 0, Hot = 1, Best = 2 };

}  // namespace Game::Shop
