/*
 * Builds the purchase input for the store, taking over the student id and cart by move and
 * flattening the optional metadata to JSON text.
 */
#include "game/platformdata/api/PurchaseLumenspireStoreItems.h"

#include <utility>

namespace Game::PlatformData {

Platform::Json::Document RobuxMetadata::ToJson() const { return *this; }

PurchaseLumenspireStoreItemsInput::PurchaseLumenspireStoreItemsInput(std::string platformStudentId,
                                                                     Game::PlatformData::PlatformCurrency currency,
                                                                     std::vector<CartItem> cartItems,
                                                                     const StoreItemMetadata* metadata)
    : PlatformStudentId(std::move(platformStudentId)), Currency(currency), CartItems(std::move(cartItems)) {
    // The metadata is turned into text here and the pointer is not kept, so the caller's object
    // need only live through the constructor. A null pointer leaves Metadata at its default.
    if (metadata) Metadata = metadata->ToJson().dump();
}

}  // namespace Game::PlatformData
