#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/Members.h"
#include "game/profile/api/AttributeValueEntry.h"
#include "game/profile/api/IUserProfileData.h"
#include "game/profile/api/UserCurrencyData.h"

namespace Game::Profile {

// The core profile of a student: owned shop items, the character's saved attribute
// values and the legacy currency list. Its JSON carries no "SaveKey":
//   {"Attributes": null, "Currencies": [], "Inventory": [], "IsFirstTimeUser": true}
// Reading adds the listed items to the lists the record already holds and replaces the
// attribute array; absent members keep their values.
class BaseProfileData final : public IUserProfileData {
public:
    static constexpr const char* TypeName = "BaseProfileData";
    static constexpr const char* Key = "BaseProfileData";

    std::string SaveKey() const override { return Key; }
    bool IsFirstTimeUser() const override { return FirstTimeUser; }
    void SetIsFirstTimeUser(bool isFirstTimeUser) override { FirstTimeUser = isFirstTimeUser; }

    // None until the character's attributes were first saved.
    std::optional<std::vector<AttributeValueEntry>> Attributes;
    // Moved into the economy by the inventory when it loads, then emptied.
    std::vector<UserCurrencyData> Currencies;
    // The ids of the shop items the student owns.
    std::vector<std::string> Inventory;
    bool FirstTimeUser = true;
};

KORVO_JSON_MEMBERS(BaseProfileData, Platform::Json::Member("Attributes", &BaseProfileData::Attributes),
                   Platform::Json::Member("Currencies", &BaseProfileData::Currencies, {.AppendItems = true}),
                   Platform::Json::Member("Inventory", &BaseProfileData::Inventory, {.AppendItems = true}),
                   Platform::Json::Member("IsFirstTimeUser", &BaseProfileData::FirstTimeUser))

}  // namespace Game::Profile
