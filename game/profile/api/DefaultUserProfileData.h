#pragma once

#include "Platform/Json/JsonError.h"
#include "Platform/Json/Members.h"
#include "game/profile/api/BaseProfileData.h"

namespace Game::Profile {

// Configuration asset: the profile a new student starts with. The asset holds the
// attribute entries, the currency list and the inventory; the first-time flag is not
// part of it.
struct DefaultUserProfileData {
    Game::Profile::BaseProfileData BaseProfileData;
};

// The asset's JSON: {"BaseProfileData": {"Attributes": [...], "Currencies": [...],
// "Inventory": [...]}}; a first-time flag there is not read.
template <typename BasicJson>
void from_json(const BasicJson& json, DefaultUserProfileData& asset) {
    if (!json.is_object()) throw Platform::Json::JsonError("DefaultUserProfileData: expected an object");
    const auto profile = json.find("BaseProfileData");
    if (profile == json.end() || profile->is_null()) return;
    const bool firstTimeUser = asset.BaseProfileData.FirstTimeUser;
    profile->get_to(asset.BaseProfileData);
    asset.BaseProfileData.FirstTimeUser = firstTimeUser;
}

}  // namespace Game::Profile
