#pragma once

#include <string>

#include "Platform/Json/JsonError.h"
#include "game/profile/api/IUserProfileData.h"

namespace Game::Profile {

// The members every record shares: "SaveKey" (where the type writes it; never read) and
// "IsFirstTimeUser", first, in this order. A record's own members follow.
template <typename BasicJson>
void WriteRecordEnvelope(BasicJson& json, const IUserProfileData& record, bool writeSaveKey) {
    json = BasicJson::object();
    if (writeSaveKey) json["SaveKey"] = record.SaveKey();
    json["IsFirstTimeUser"] = record.IsFirstTimeUser();
}

// Anything but an object is an error; an absent or null flag keeps the record's value.
template <typename BasicJson>
void ReadRecordEnvelope(const BasicJson& json, IUserProfileData& record, const char* typeName) {
    if (!json.is_object()) {
        throw Platform::Json::JsonError(std::string(typeName) + ": expected an object, got " + json.type_name());
    }
    const auto flag = json.find("IsFirstTimeUser");
    if (flag != json.end() && !flag->is_null()) record.SetIsFirstTimeUser(flag->template get<bool>());
}

}  // namespace Game::Profile
