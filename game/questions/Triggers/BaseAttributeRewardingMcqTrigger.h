#pragma once

#include <vector>

#include "game/character/api/ICharacterAttributes.h"
#include "game/profile/api/AttributeValueEntry.h"
#include "game/questions/Triggers/BaseMcqTrigger.h"

namespace Game::Questions {

// A trigger whose correct answers add to the local character's attributes: each entry of
// attributeRewards names an attribute and the amount a correct answer adds to it.
// Attributes the character does not have are left out, in rewards and in the fullness
// check alike.
template <class T>
class BaseAttributeRewardingMcqTrigger : public BaseMcqTrigger<T> {
public:
    std::vector<Game::Profile::AttributeValueEntry> attributeRewards;

    // Adds each entry's amount to the attribute's current value, in entry order; the change
    // is stored and announced even when clamping leaves the value as it was, and counts as
    // decided by this client.
    void GiveAttributeRewards(const Game::Character::ICharacterAttributes& attributes) const {
        using Flags = Game::Character::CharacterAttributeModifyFlags;
        for (const Game::Profile::AttributeValueEntry& entry : attributeRewards) {
            const Game::Character::CharacterAttribute* attribute = nullptr;
            if (!attributes.TryGetAttribute(entry.AttributeName, attribute) || !attribute) continue;
            attributes.TrySetAttributeValue(entry.AttributeName, attribute->Value() + entry.Value,
                                            Flags::ForceChange | Flags::IsClientAuthored);
        }
    }

    // True unless some rewarded attribute of the character is below its maximum (so also for
    // no entries, or none the character has).
    bool CheckIfAllRewardableAttributesAreFull(const Game::Character::ICharacterAttributes& attributes) const {
        for (const Game::Profile::AttributeValueEntry& entry : attributeRewards) {
            const Game::Character::CharacterAttribute* attribute = nullptr;
            if (!attributes.TryGetAttribute(entry.AttributeName, attribute) || !attribute) continue;
            if (attribute->Value() < attribute->MaxValue()) return false;
        }
        return true;
    }
};

}  // namespace Game::Questions
