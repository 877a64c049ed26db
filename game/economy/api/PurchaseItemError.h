#pragma once

namespace Game::Economy {

// Why an in-game purchase failed.
enum class PurchaseItemError { None = 0, InvalidItem = 1, NotEnoughCurrency = 2, InvalidPurchaseCurrency = 3 };

}  // namespace Game::Economy
