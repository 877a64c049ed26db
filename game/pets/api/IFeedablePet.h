#pragma once

#include <cstdint>
#include <string>

#include "Platform/Async/Task.h"
#include "game/pets/api/ICollectablePet.h"
#include "game/pets/api/PetEnums.h"

namespace Game::Pets {

// A tamed pet that grows a level with each feeding of "Pet Food" and eats the food
// dropped for it.
class IFeedablePet : public virtual ICollectablePet {
public:
    // errorText is empty on None.
    virtual PetFeedError CanFeed(std::string& errorText) const = 0;
    // Single player: awaits the "Pet Food" debit and levels only after it succeeded. In
    // multiplayer the server charges and levels, and the answer is the server's.
    virtual Platform::Async::Task<PetFeedError> TryFeedPet(bool showErrorOnFail) = 0;
    // The animator's eat state was entered / left; leaving it gives the eaten food back.
    virtual void OnAnimatorFeedStart() = 0;
    virtual void OnAnimatorFeedEnd() = 0;
    // Current level x the levels' FeedCost.
    virtual std::int32_t CalculateRequiredFood() const = 0;
    virtual std::int32_t CurrentLevel() const = 0;
};

}  // namespace Game::Pets
