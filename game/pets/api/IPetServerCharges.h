#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Net/PlayerRef.h"
#include "base/results/APIResponse.h"

namespace Game::Pets {

class PetShopItem;

// What the server spends for a connected student when a pet is tamed or fed on its
// behalf: the client spends nothing itself. A refusal is an unsuccessful response and
// leaves the student's balances and items as they were.
class IPetServerCharges {
public:
    virtual ~IPetServerCharges() = default;

    // Whether the student's inventory holds the item.
    virtual Platform::Async::Task<Base::Results::APIResponse<bool>> HoldsItemAsync(
        Platform::Net::PlayerRef player, std::shared_ptr<PetShopItem> item,
        Platform::Async::CancellationToken cancellationToken) = 0;
    // Takes the item's price and adds the item to the student's inventory.
    virtual Platform::Async::Task<Base::Results::APIResponse<>> PurchaseItemAsync(
        Platform::Net::PlayerRef player, std::shared_ptr<PetShopItem> item,
        Platform::Async::CancellationToken cancellationToken) = 0;
    // Takes amount "Pet Food" from the student; an amount of 0 succeeds at once.
    virtual Platform::Async::Task<Base::Results::APIResponse<>> DebitPetFoodAsync(
        Platform::Net::PlayerRef player, std::int32_t amount, Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::Pets
