#pragma once

#include <string>

#include "game/profile/api/IUserProfileData.h"
#include "game/profile/api/ProfileRecordJson.h"

namespace Game::Profile {

// The student's progress on the offer board. The owning subsystem adds its members after the shared ones:
//   {"SaveKey": "UserOfferBoardSaveData", "IsFirstTimeUser": true}
class UserOfferBoardSaveData final : public IUserProfileData {
public:
    static constexpr const char* TypeName = "UserOfferBoardSaveData";
    static constexpr const char* Key = "UserOfferBoardSaveData";

    std::string SaveKey() const override { return Key; }
    bool IsFirstTimeUser() const override { return FirstTimeUser; }
    void SetIsFirstTimeUser(bool isFirstTimeUser) override { FirstTimeUser = isFirstTimeUser; }

    bool FirstTimeUser = true;
};

template <typename BasicJson>
void to_json(BasicJson& json, const UserOfferBoardSaveData& record) {
    WriteRecordEnvelope(json, record, true);
}

template <typename BasicJson>
void from_json(const BasicJson& json, UserOfferBoardSaveData& record) {
    ReadRecordEnvelope(json, record, UserOfferBoardSaveData::TypeName);
}

}  // namespace Game::Profile
