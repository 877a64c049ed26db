#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// One line of a purchase: a store item by id, and how many units.
class CartItem {
public:
    CartItem() = default;
    CartItem(std::string id, std::int32_t amount) : Id(std::move(id)), Amount(amount) {}

    std::optional<std::string> Id;
    std::int32_t Amount = 0;
};

KORVO_RECORD_JSON(CartItem, Platform::Json::Member("id", &CartItem::Id), Platform::Json::Member("amount", &CartItem::Amount))

}  // namespace Game::PlatformData
