#pragma once

#include <string>

#include "game/profile/api/IUserProfileData.h"
#include "game/profile/api/ProfileRecordJson.h"

namespace Game::Profile {

// The student's experience of the game and its play time. The owning subsystem adds its members after the shared ones:
//   {"SaveKey": "UserExperienceData", "IsFirstTimeUser": false}
class UserExperienceData final : public IUserProfileData {
public:
    static constexpr const char* TypeName = "UserExperienceData";
    static constexpr const char* Key = "UserExperienceData";

    std::string SaveKey() const override { return Key; }
    bool IsFirstTimeUser() const override { return FirstTimeUser; }
    void SetIsFirstTimeUser(bool isFirstTimeUser) override { FirstTimeUser = isFirstTimeUser; }

    bool FirstTimeUser = false;
};

template <typename BasicJson>
void to_json(BasicJson& json, const UserExperienceData& record) {
    WriteRecordEnvelope(json, record, true);
}

template <typename BasicJson>
void from_json(const BasicJson& json, UserExperienceData& record) {
    ReadRecordEnvelope(json, record, UserExperienceData::TypeName);
}

}  // namespace Game::Profile
