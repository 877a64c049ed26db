#pragma once

#include <string>

#include "game/profile/api/IUserProfileData.h"
#include "game/profile/api/ProfileRecordJson.h"

namespace Game::Profile {

// What the review prompt knows of the student. The owning subsystem adds its members after the shared ones:
//   {"SaveKey": "AppReviewUserData", "IsFirstTimeUser": false}
class AppReviewUserData final : public IUserProfileData {
public:
    static constexpr const char* TypeName = "AppReviewUserData";
    static constexpr const char* Key = "AppReviewUserData";

    std::string SaveKey() const override { return Key; }
    bool IsFirstTimeUser() const override { return FirstTimeUser; }
    void SetIsFirstTimeUser(bool isFirstTimeUser) override { FirstTimeUser = isFirstTimeUser; }

    bool FirstTimeUser = false;
};

template <typename BasicJson>
void to_json(BasicJson& json, const AppReviewUserData& record) {
    WriteRecordEnvelope(json, record, true);
}

template <typename BasicJson>
void from_json(const BasicJson& json, AppReviewUserData& record) {
    ReadRecordEnvelope(json, record, AppReviewUserData::TypeName);
}

}  // namespace Game::Profile
