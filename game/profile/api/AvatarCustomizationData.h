#pragma once

#include <string>

#include "game/profile/api/IUserProfileData.h"
#include "game/profile/api/ProfileRecordJson.h"

namespace Game::Profile {

// The avatar customisation of the student's character. The owning subsystem adds its members after the shared ones:
//   {"IsFirstTimeUser": true}
class AvatarCustomizationData final : public IUserProfileData {
public:
    static constexpr const char* TypeName = "AvatarCustomizationData";
    static constexpr const char* Key = "AvatarCustomizationData";

    std::string SaveKey() const override { return Key; }
    bool IsFirstTimeUser() const override { return FirstTimeUser; }
    void SetIsFirstTimeUser(bool isFirstTimeUser) override { FirstTimeUser = isFirstTimeUser; }

    bool FirstTimeUser = true;
};

template <typename BasicJson>
void to_json(BasicJson& json, const AvatarCustomizationData& record) {
    WriteRecordEnvelope(json, record, false);
}

template <typename BasicJson>
void from_json(const BasicJson& json, AvatarCustomizationData& record) {
    ReadRecordEnvelope(json, record, AvatarCustomizationData::TypeName);
}

}  // namespace Game::Profile
