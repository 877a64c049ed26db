#pragma once

#include <string>

#include "game/profile/api/IUserProfileData.h"
#include "game/profile/api/ProfileRecordJson.h"

namespace Game::Profile {

// The student's sharing of the game. The owning subsystem adds its members after the shared ones:
//   {"SaveKey": "GameShareSaveData", "IsFirstTimeUser": true}
class GameShareSaveData final : public IUserProfileData {
public:
    static constexpr const char* TypeName = "GameShareSaveData";
    static constexpr const char* Key = "GameShareSaveData";

    std::string SaveKey() const override { return Key; }
    bool IsFirstTimeUser() const override { return FirstTimeUser; }
    void SetIsFirstTimeUser(bool isFirstTimeUser) override { FirstTimeUser = isFirstTimeUser; }

    bool FirstTimeUser = true;
};

template <typename BasicJson>
void to_json(BasicJson& json, const GameShareSaveData& record) {
    WriteRecordEnvelope(json, record, true);
}

template <typename BasicJson>
void from_json(const BasicJson& json, GameShareSaveData& record) {
    ReadRecordEnvelope(json, record, GameShareSaveData::TypeName);
}

}  // namespace Game::Profile
