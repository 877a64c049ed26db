#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/multiplayer/api/Economy/IServerStudentEconomy.h"
#include "game/pets/api/IPetServerCharges.h"

namespace Game::Pets {

// The pets' charges over the server's student economy: a player of the session is the
// student its admission named. A player with no student (not admitted through the game
// services) is refused without a call.
class ServerStudentPetCharges final : public IPetServerCharges {
public:
    using StudentOf = std::function<std::optional<std::string>(Platform::Net::PlayerRef)>;

    ServerStudentPetCharges(std::shared_ptr<Game::Multiplayer::IServerStudentEconomy> economy, StudentOf studentOf)
        : _economy(std::move(economy)), _studentOf(std::move(studentOf)) {}

    Platform::Async::Task<Base::Results::APIResponse<bool>> HoldsItemAsync(
        Platform::Net::PlayerRef player, std::shared_ptr<PetShopItem> item,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<Base::Results::APIResponse<>> PurchaseItemAsync(
        Platform::Net::PlayerRef player, std::shared_ptr<PetShopItem> item,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<Base::Results::APIResponse<>> DebitPetFoodAsync(
        Platform::Net::PlayerRef player, std::int32_t amount,
        Platform::Async::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<Game::Multiplayer::IServerStudentEconomy> _economy;
    StudentOf _studentOf;
};

}  // namespace Game::Pets
