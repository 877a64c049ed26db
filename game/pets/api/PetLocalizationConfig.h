#pragma once

#include "Platform/Json/Members.h"
#include "game/pets/api/PetEnums.h"
#include "game/ui/api/Localization/LocalizedText.h"

namespace Game::Pets {

// The pets' texts; all of them are content.
struct PetLocalizationConfig {
    Game::UI::LocalizedText NotYourPetError;
    Game::UI::LocalizedText NotFeedableError;
    Game::UI::LocalizedText NotEnoughFoodError;
    Game::UI::LocalizedText TooFarError;
    Game::UI::LocalizedText InvalidFeederError;
    Game::UI::LocalizedText PetAlreadyOwnedError;
    Game::UI::LocalizedText PetFedMessage;
    Game::UI::LocalizedText YouTamedPetMessageTitle;
    // {0}: the pet item's name.
    Game::UI::LocalizedText YouTamedPetMessageBody;
    Game::UI::LocalizedText GreatButtonContent;
    Game::UI::LocalizedText CurrencyNotFound;

    // The text of a feeding refusal; an empty text for None and for a value naming no error.
    Game::UI::LocalizedText GetPetFeedErrorMessage(PetFeedError error) const {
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
                return CurrencyNotFound;
            case PetFeedError::None:
                break;
        }
        return {};
    }
};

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
                   Platform::Json::Member("CurrencyNotFound", &PetLocalizationConfig::CurrencyNotFound))

}  // namespace Game::Pets
