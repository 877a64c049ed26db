#pragma once

#include <string>

#include "game/profile/api/ProfileRecordJson.h"
#include "game/profile/api/QuestWorldObjectsSaveData.h"

namespace Game::Profile {

// The state of the quest indicators in the world. The owning subsystem adds its members after the shared ones:
//   {"SaveKey": "QuestIndicatorsSaveData", "IsFirstTimeUser": false}
class QuestIndicatorsSaveData final : public QuestWorldObjectsSaveData {
public:
    static constexpr const char* TypeName = "QuestIndicatorsSaveData";
    static constexpr const char* Key = "QuestIndicatorsSaveData";

    std::string SaveKey() const override { return Key; }
};

template <typename BasicJson>
void to_json(BasicJson& json, const QuestIndicatorsSaveData& record) {
    WriteRecordEnvelope(json, record, true);
}

template <typename BasicJson>
void from_json(const BasicJson& json, QuestIndicatorsSaveData& record) {
    ReadRecordEnvelope(json, record, QuestIndicatorsSaveData::TypeName);
}

}  // namespace Game::Profile
