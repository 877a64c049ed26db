#pragma once

#include <cstdint>
#include <string>

#include "Platform/Net/PlayerRef.h"

namespace Game::Pets {

// Why the server turned down a pet call.
enum class PetCallRefusal {
    None = 0,
    // The character named is not the sender's own (or names no character).
    NotTheSendersCharacter,
    // Another owner holds the pet.
    OtherOwner,
    // A taming or feeding of this pet is already being charged.
    Busy,
    // The sender has no character in the world.
    NoCharacter,
    // The pet is another student's.
    NotYourPet,
    // The sender's character is beyond the pet's interaction distance.
    TooFar,
    // The charge was refused.
    ChargeRefused,
    // The server cannot charge students.
    NoCharges,
};

// The server's checks of the pet calls, apart from any session.
class PetServerRules {
public:
    struct Claim {
        Platform::Net::PlayerRef Sender;
        // The character's object id as named by the call, and its input authority as the
        // server knows it (none when there is no such object).
        std::uint32_t Character = 0;
        Platform::Net::PlayerRef CharacterInputAuthority;
        std::uint32_t CurrentOwner = 0;
        bool ChargeRunning = false;
    };
    static PetCallRefusal CheckClaim(const Claim& claim);

    struct Feed {
        std::uint32_t SenderCharacter = 0;
        std::uint32_t CurrentOwner = 0;
        bool WithinReach = false;
        bool ChargeRunning = false;
    };
    static PetCallRefusal CheckFeed(const Feed& feed);

    // Level x FeedCost, never negative, never past what a debit can carry.
    static std::int32_t FeedCost(std::int32_t level, std::int32_t feedCost);
    static const char* Describe(PetCallRefusal refusal);
};

}  // namespace Game::Pets
