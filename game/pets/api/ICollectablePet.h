#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Engine/Fwd.h"
#include "base/results/APIResponse.h"
#include "game/pets/api/IWanderingPet.h"
#include "game/pets/api/PetEnums.h"

namespace Game::Pets {

class PetShopItem;

// A pet a student can tame by buying its shop item; a tamed pet follows its owner.
// The kinds extend one another, so their components share one pet behind all three.
class ICollectablePet : public virtual IWanderingPet {
public:
    // The owner's character object; none while the pet is wild.
    virtual Platform::Engine::GameObject* Owner() const = 0;
    virtual std::shared_ptr<PetShopItem> DataContext() const = 0;
    // customPrice replaces the item's price when given; errorText is empty on None.
    virtual CollectPetError CanCollectPet(std::string& errorText, std::optional<std::int32_t> customPrice) const = 0;
    virtual Platform::Async::Task<Base::Results::APIResponse<>> TryCollectPetAsync(
        bool showErrorMessage, std::optional<std::int32_t> customPrice) = 0;
};

}  // namespace Game::Pets
