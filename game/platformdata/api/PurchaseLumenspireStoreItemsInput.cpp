/*
 * Builds a purchase input from its parts, moving the student id and the cart in and flattening the
 * metadata object to JSON text.
 */
#include "game/platformdata/api/PurchaseLumenspireStoreItemsInput.h"

#include <utility>

namespace Runtime::Store {

PurchaseLumenspireStoreItemsInput::PurchaseLumenspireStoreItemsInput(std::string platformStudentId,
                                                                     Runtime::Records::PlatformCurrency currency,
                                                                     std::vector<CartItem> cartItems,
                                                                     const StoreItemMetadata* metadata)
    : PlatformStudentId(std::move(platformStudentId)), Currency(currency), CartItems(std::move(cartItems)) {
    // The metadata is only read here, so the caller keeps ownership; a null pointer leaves
    // Metadata without a value.
    if (metadata) Metadata = metadata->ToJson().dump();
}

}  // namespace Runtime::Store
