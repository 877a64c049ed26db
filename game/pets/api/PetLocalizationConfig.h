/*
 * Holds the wording pets use for refusals, messages and buttons, each text pairing a key with
 * built-in English. A default-constructed config is therefore usable without any loaded data. The
 * feeding lookup turns a PetFeedError into one of these texts, and the JSON member list at the end
 * ties each field to its name in the data. A new text needs both a field and an entry in that
 * list, and a new feeding error also needs a case in the lookup.
 */
#pragma once

#include "Platform/Json/Members.h"
#include "game/pets/api/PetEnums.h"
#include "game/ui/api/Localization/LocalizedText.h"

namespace Game::Pets {

// The pets' texts and the captions of their actions menu
// (content/localization/PetLocalizationConfig.json holds the same).
struct PetLocalizationConfig {
    using Text = Game::UI::LocalizedText;

    Text NotYourPetError{"pets.not_your_pet", "This pet belongs to someone else."};
    Text NotFeedableError{"pets.not_feedable", "This pet cannot be fed."};
    Text NotEnoughFoodError{"pets.not_enough_food", "You do not have enough Pet Food."};
    Text TooFarError{"pets.too_far", "Walk closer to the pet to feed it."};
    Text InvalidFeederError{"pets.invalid_feeder", "Only a player can feed a pet."};
    // Concerns ownership in general; the feeding lookup below does not return it and answers
    // NotYourPet with NotYourPetError.
    Text PetAlreadyOwnedError{"pets.already_owned", "This pet already has an owner."};
    Text PetFedMessage{"pets.fed", "Yum! Your pet grew bigger."};
    Text YouTamedPetMessageTitle{"pets.tamed_title", "A new friend!"};
    // {0}: the pet item's name.
    Text YouTamedPetMessageBody{"pets.tamed_body", "You tamed {0}. It will follow you wherever you go."};
    Text GreatButtonContent{"pets.great", "Great!"};
    Text CurrencyNotFound{"pets.currency_not_found", "Your Pet Food could not be found. Try again in a moment."};
    // The actions menu's button captions.
    Text TameButtonContent{"pets.tame_button", "Tame"};
    Text FeedButtonContent{"pets.feed_button", "Feed"};

    // Compares field by field, so a changed key or wording in a single text makes two configs
    // unequal, and a newly added field is included without an edit here.
    bool operator==(const PetLocalizationConfig&) const = default;

    // The text of a feeding refusal; an empty text for None and for a value naming no error.
    Game::UI::LocalizedText GetPetFeedErrorMessage(PetFeedError error) const {
        // There is no default label, so a compiler that warns about unhandled enum values can
        // point out a new error lacking a text.
        switch (error) {
            case PetFeedError::InvalidFeeder:
                return InvalidFeederError;
            case PetFeedError::NotEnoughFood:
                return NotEnoughFoodError;
            case PetFeedError::TooFar:
                return TooFarError;
            case PetFeedError::NotYourPet:
                return NotYourPetError;
            case PetFeedError::NotFeedable:
                return NotFeedableError;
            case PetFeedError::CurrencyNotFound:
                // This is the config's own field; the enum value of the same name is scoped and
                // needs its PetFeedError prefix.
                return CurrencyNotFound;
            case PetFeedError::None:
                break;
        }
        // Reached by None and by a number cast to the enum that matches no case, such as 7.
        return {};
    }
};

// The quoted names are the keys in the data, so renaming one here without changing the data breaks
// the match, even if the field keeps its name.
KORVO_JSON_MEMBERS(PetLocalizationConfig,
                   Platform::Json::Member("NotYourPetError", &PetLocalizationConfig::NotYourPetError),
                   Platform::Json::Member("NotFeedableError", &PetLocalizationConfig::NotFeedableError),
                   Platform::Json::Member("NotEnoughFoodError", &PetLocalizationConfig::NotEnoughFoodError),
                   Platform::Json::Member("TooFarError", &PetLocalizationConfig::TooFarError),
                   Platform::Json::Member("InvalidFeederError", &PetLocalizationConfig::InvalidFeederError),
                   Platform::Json::Member("PetAlreadyOwnedError", &PetLocalizationConfig::PetAlreadyOwnedError),
                   Platform::Json::Member("PetFedMessage", &PetLocalizationConfig::PetFedMessage),
                   Platform::Json::Member("YouTamedPetMessageTitle", &PetLocalizationConfig::YouTamedPetMessageTitle),
                   Platform::Json::Member("YouTamedPetMessageBody", &PetLocalizationConfig::YouTamedPetMessageBody),
                   Platform::Json::Member("GreatButtonContent", &PetLocalizationConfig::GreatButtonContent),
                   Platform::Json::Member("CurrencyNotFound", &PetLocalizationConfig::CurrencyNotFound),
                   Platform::Json::Member("TameButtonContent", &PetLocalizationConfig::TameButtonContent),
                   Platform::Json::Member("FeedButtonContent", &PetLocalizationConfig::FeedButtonContent))

}  // namespace Game::Pets
