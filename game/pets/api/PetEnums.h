#pragma once

namespace Game::Pets {

// Why a taming was refused.
enum class CollectPetError {
    None = 0,
    NotEnoughCurrency = 1,
    AlreadyOwned = 2,
    InvalidItem = 3,
    UnknownPurchaseError = 4
};

// Why a feeding was refused.
enum class PetFeedError {
    None = 0,
    InvalidFeeder = 1,
    NotEnoughFood = 2,
    TooFar = 3,
    NotYourPet = 4,
    NotFeedable = 5,
    CurrencyNotFound = 6
};

// Where a pet is in eating one piece of food.
enum class PetInteractionPhase { None = 0, Started = 1, Ended = 2 };

}  // namespace Game::Pets
