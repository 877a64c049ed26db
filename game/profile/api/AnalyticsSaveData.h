#pragma once

#include <string>

#include "game/profile/api/IUserProfileData.h"
#include "game/profile/api/ProfileRecordJson.h"

namespace Game::Profile {

// What the lead-conversion tracking keeps of the student. Its save key is not its type name. The owning subsystem adds
// its members after the shared ones:
//   {"SaveKey": "analytics_save_data", "IsFirstTimeUser": false}
class AnalyticsSaveData final : public IUserProfileData {
public:
    static constexpr const char* TypeName = "AnalyticsSaveData";
    static constexpr const char* Key = "analytics_save_data";

    std::string SaveKey() const override { return Key; }
    bool IsFirstTimeUser() const override { return FirstTimeUser; }
    void SetIsFirstTimeUser(bool isFirstTimeUser) override { FirstTimeUser = isFirstTimeUser; }

    bool FirstTimeUser = false;
};

template <typename BasicJson>
void to_json(BasicJson& json, const AnalyticsSaveData& record) {
    WriteRecordEnvelope(json, record, true);
}

template <typename BasicJson>
void from_json(const BasicJson& json, AnalyticsSaveData& record) {
    ReadRecordEnvelope(json, record, AnalyticsSaveData::TypeName);
}

}  // namespace Game::Profile
