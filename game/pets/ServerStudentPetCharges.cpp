/*
 * Turns a pet charge into one call on the student economy. A method first maps the player to a
 * student through _studentOf, then awaits the economy and wraps the outcome in an APIResponse. A
 * missing student ends the call before the economy is asked, and so does a null item in the two
 * item calls. A refusal by the economy comes back as an error response whose text is built by Why.
 */
#include "game/pets/ServerStudentPetCharges.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/pets/api/PetShopItem.h"

namespace Game::Pets {

namespace {

using Game::Multiplayer::ServerEconomyResult;

// Joins the refusal's name and the economy's message as "name: message", so the caller's error
// text keeps both.
std::string Why(const ServerEconomyResult& result) {
    return std::string(Game::Multiplayer::ToString(result.Refusal)) + ": " + result.Message;
}

}  // namespace

Platform::Async::Task<Base::Results::APIResponse<bool>> ServerStudentPetCharges::HoldsItemAsync(
    Platform::Net::PlayerRef player, std::shared_ptr<PetShopItem> item,
    Platform::Async::CancellationToken cancellationToken) {
    // Calling an empty std::function throws, so an unset _studentOf is treated as a player without
    // a student.
    const std::optional<std::string> student = _studentOf ? _studentOf(player) : std::nullopt;
    if (!student || !item) co_return Base::Results::APIResponse<bool>::FromError("No student for this player");
    const ServerEconomyResult inventory = co_await _economy->GetInventoryAsync(*student, cancellationToken);
    if (!inventory.Success()) co_return Base::Results::APIResponse<bool>::FromError(Why(inventory));
    // Not holding the item is a successful answer of false; an error means the inventory could not
    // be read.
    const bool holds = std::find(inventory.Items.begin(), inventory.Items.end(), item->Id) != inventory.Items.end();
    co_return Base::Results::APIResponse<bool>::FromResult(holds);
}

Platform::Async::Task<Base::Results::APIResponse<>> ServerStudentPetCharges::PurchaseItemAsync(
    Platform::Net::PlayerRef player, std::shared_ptr<PetShopItem> item,
    Platform::Async::CancellationToken cancellationToken) {
    const std::optional<std::string> student = _studentOf ? _studentOf(player) : std::nullopt;
    if (!student || !item) co_return Base::Results::APIResponse<>::FromError("No student for this player");
    const ServerEconomyResult bought = co_await _economy->PurchaseItemAsync(*student, item->Id, cancellationToken);
    if (!bought.Success()) co_return Base::Results::APIResponse<>::FromError(Why(bought));
    co_return Base::Results::APIResponse<>::FromSuccess();
}

Platform::Async::Task<Base::Results::APIResponse<>> ServerStudentPetCharges::DebitPetFoodAsync(
    Platform::Net::PlayerRef player, std::int32_t amount, Platform::Async::CancellationToken cancellationToken) {
    const std::optional<std::string> student = _studentOf ? _studentOf(player) : std::nullopt;
    if (!student) co_return Base::Results::APIResponse<>::FromError("No student for this player");
    // The amount is passed on as given, so its range is the caller's to keep.
    const ServerEconomyResult debit =
        co_await _economy->DebitAsync(*student, Game::Economy::GameCurrencyType::PetFood, amount, cancellationToken);
    if (!debit.Success()) co_return Base::Results::APIResponse<>::FromError(Why(debit));
    co_return Base::Results::APIResponse<>::FromSuccess();
}

}  // namespace Game::Pets
