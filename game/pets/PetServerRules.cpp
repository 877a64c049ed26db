/*
 * Decides whether a claim or feed call on a pet is accepted, works out the cost of feeding and
 * words the refusals. The checks read only the facts the caller put in Claim or Feed and return
 * the first rule that fails, so their order decides which reason is reported.
 */
#include "game/pets/PetServerRules.h"

#include <algorithm>
#include <limits>

namespace Game::Pets {

PetCallRefusal PetServerRules::CheckClaim(const Claim& claim) {
    // The none test is needed too: an unset authority could otherwise equal an unset sender and
    // pass.
    if (claim.Character == 0 || claim.Sender.IsNone() || claim.CharacterInputAuthority != claim.Sender)
        return PetCallRefusal::NotTheSendersCharacter;
    if (claim.CurrentOwner != 0 && claim.CurrentOwner != claim.Character) return PetCallRefusal::OtherOwner;
    if (claim.ChargeRunning) return PetCallRefusal::Busy;
    return PetCallRefusal::None;
}

PetCallRefusal PetServerRules::CheckFeed(const Feed& feed) {
    if (feed.SenderCharacter == 0) return PetCallRefusal::NoCharacter;
    // An owner of 0 means the pet is unowned, and this rule then lets any character feed it.
    if (feed.CurrentOwner != 0 && feed.CurrentOwner != feed.SenderCharacter) return PetCallRefusal::NotYourPet;
    if (!feed.WithinReach) return PetCallRefusal::TooFar;
    if (feed.ChargeRunning) return PetCallRefusal::Busy;
    return PetCallRefusal::None;
}

std::int32_t PetServerRules::FeedCost(std::int32_t level, std::int32_t feedCost) {
    // Negative inputs count as 0. The product is taken in 64 bits: 50000 * 50000 is 2500000000,
    // which is then capped at 2147483647 instead of overflowing.
    const std::int64_t cost = static_cast<std::int64_t>(std::max(level, 0)) * std::max(feedCost, 0);
    return static_cast<std::int32_t>(std::min<std::int64_t>(cost, std::numeric_limits<std::int32_t>::max()));
}

const char* PetServerRules::Describe(PetCallRefusal refusal) {
    switch (refusal) {
        case PetCallRefusal::None:
            return "accepted";
        case PetCallRefusal::NotTheSendersCharacter:
            return "the character named is not the sender's";
        case PetCallRefusal::OtherOwner:
            return "another owner holds the pet";
        case PetCallRefusal::Busy:
            return "a charge for this pet is already running";
        case PetCallRefusal::NoCharacter:
            return "the sender has no character";
        case PetCallRefusal::NotYourPet:
            return "the pet is another student's";
        case PetCallRefusal::TooFar:
            return "the sender is beyond the interaction distance";
        case PetCallRefusal::ChargeRefused:
            return "the charge was refused";
        case PetCallRefusal::NoCharges:
            return "the server cannot charge students";
    }
    // Reached by a value outside the cases above.
    return "unknown";
}

}  // namespace Game::Pets
