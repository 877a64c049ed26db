#pragma once

#include <string>

#include "game/profile/api/BaseQuestSaveData.h"
#include "game/profile/api/ProfileRecordJson.h"

namespace Game::Profile {

// The quest rewards the student can claim. Its save key is not its type name. The owning subsystem adds its members
// after the shared ones:
//   {"SaveKey": "PlayerQuestRewardsSaveData", "IsFirstTimeUser": false}
class QuestClaimableRewardsSaveData final : public BaseQuestSaveData {
public:
    static constexpr const char* TypeName = "QuestClaimableRewardsSaveData";
    static constexpr const char* Key = "PlayerQuestRewardsSaveData";

    std::string SaveKey() const override { return Key; }
};

template <typename BasicJson>
void to_json(BasicJson& json, const QuestClaimableRewardsSaveData& record) {
    WriteRecordEnvelope(json, record, true);
}

template <typename BasicJson>
void from_json(const BasicJson& json, QuestClaimableRewardsSaveData& record) {
    ReadRecordEnvelope(json, record, QuestClaimableRewardsSaveData::TypeName);
}

}  // namespace Game::Profile
