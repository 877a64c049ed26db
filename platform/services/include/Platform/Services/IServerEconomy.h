#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Services/IEconomy.h"

namespace Platform::Services {

// An item of the economy's catalogue and its price in one currency.
struct CatalogueItem {
    std::string Id;
    std::string CurrencyId;
    std::int32_t Price = 0;
};

// What a purchase made for a student left: the item now owned and the balance it was paid
// from, after the payment.
struct ItemPurchase {
    std::string ItemId;
    PlayerBalance Balance;
};

// The economy calls a game server makes on behalf of a student playing in one of its
// sessions, so that a client never spends or grants for itself. Only a sign-in holding a
// game server's credentials may make them (PermissionDenied for a student's sign-in,
// NotSignedIn without one); the student is named by the learning platform's id and must
// have been admitted by this backend object through a join ticket (NotFound otherwise).
// Each change is one transaction: a refusal changes nothing. Calls are made on the main
// thread and complete there; failures raise ServicesException.
class IServerEconomy {
public:
    virtual ~IServerEconomy() = default;

    // The ids of the items the student owns, in the order they were acquired.
    virtual Async::Task<std::vector<std::string>> GetStudentInventoryAsync(std::string studentId,
                                                                           Async::CancellationToken cancellation) = 0;
    // Takes amount (above 0) of the currency from the student: the new balance, or
    // BalanceOutOfRange for a balance below the amount, NotFound for a currency that is not
    // configured, InvalidArgument for an amount not above 0.
    virtual Async::Task<PlayerBalance> DebitStudentBalanceAsync(std::string studentId, std::string currencyId,
                                                                std::int32_t amount,
                                                                Async::CancellationToken cancellation) = 0;
    // Buys the catalogue item for the student: its price taken and the item added together.
    // NotFound for an item the catalogue lacks, Conflict for one the student owns already,
    // BalanceOutOfRange for a balance below the price.
    virtual Async::Task<ItemPurchase> PurchaseItemForStudentAsync(std::string studentId, std::string itemId,
                                                                  Async::CancellationToken cancellation) = 0;
    // The catalogue, in the fixture's order.
    virtual Async::Task<std::vector<CatalogueItem>> GetCatalogueAsync(Async::CancellationToken cancellation) = 0;
};

}  // namespace Platform::Services
