#pragma once

#include <string>

#include "game/profile/api/IUserProfileData.h"
#include "game/profile/api/ProfileRecordJson.h"

namespace Game::Profile {

// The student's chat profile (read and written by analytics too). The owning subsystem adds its members after the
// shared ones:
//   {"SaveKey": "ChatUserProfileData", "IsFirstTimeUser": true}
class ChatUserProfileData final : public IUserProfileData {
public:
    static constexpr const char* TypeName = "ChatUserProfileData";
    static constexpr const char* Key = "ChatUserProfileData";

    std::string SaveKey() const override { return Key; }
    bool IsFirstTimeUser() const override { return FirstTimeUser; }
    void SetIsFirstTimeUser(bool isFirstTimeUser) override { FirstTimeUser = isFirstTimeUser; }

    bool FirstTimeUser = true;
};

template <typename BasicJson>
void to_json(BasicJson& json, const ChatUserProfileData& record) {
    WriteRecordEnvelope(json, record, true);
}

template <typename BasicJson>
void from_json(const BasicJson& json, ChatUserProfileData& record) {
    ReadRecordEnvelope(json, record, ChatUserProfileData::TypeName);
}

}  // namespace Game::Profile
