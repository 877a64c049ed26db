/*
 * Names the stages of buying one item, with None as zero.
 */
#pragma once

namespace Game::Shop {

enum class ItemPurchaseStatus { None = 0, Purchasing = 1, Purchased = 2 };

}  // namespace Game::Shop
