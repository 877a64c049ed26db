#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/PlatformCurrency.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/CartItem.h"
#include "game/platformdata/api/StoreItemMetadata.h"

namespace Game::PlatformData {

// A purchase: the buyer, the currency paid with, the cart, and the metadata object as JSON
// text (a string, not a nested object); without metadata "metadata" is left out.
class PurchaseLumenspireStoreItemsInput {
public:
    PurchaseLumenspireStoreItemsInput() = default;
    PurchaseLumenspireStoreItemsInput(std::string platformStudentId, Game::PlatformData::PlatformCurrency currency,
                                      std::vector<CartItem> cartItems, const StoreItemMetadata* metadata);

    std::optional<std::string> PlatformStudentId;
    Game::PlatformData::PlatformCurrency Currency = Game::PlatformData::PlatformCurrency::Point;
    std::optional<std::vector<CartItem>> CartItems;
    std::optional<std::string> Metadata;
};

KORVO_RECORD_JSON(PurchaseLumenspireStoreItemsInput,
    Platform::Json::Member("platformStudentId", &PurchaseLumenspireStoreItemsInput::PlatformStudentId),
    Platform::Json::Member("currency", &PurchaseLumenspireStoreItemsInput::Currency),
    Platform::Json::Member("cartItems", &PurchaseLumenspireStoreItemsInput::CartItems),
    Platform::Json::Member("metadata", &PurchaseLumenspireStoreItemsInput::Metadata, {.NullValues = Platform::Json::Nulls::Omit}))

}  // namespace Game::PlatformData
