#pragma once

#include <string>

#include "game/profile/api/ProfileRecordJson.h"
#include "game/profile/api/QuestWorldObjectsSaveData.h"

namespace Game::Profile {

// The state of the quest givers in the world. The owning subsystem adds its members after the shared ones:
//   {"SaveKey": "QuestGiversSaveData", "IsFirstTimeUser": false}
class QuestGiversSaveData final : public QuestWorldObjectsSaveData {
public:
    static constexpr const char* TypeName = "QuestGiversSaveData";
    static constexpr const char* Key = "QuestGiversSaveData";

    std::string SaveKey() const override { return Key; }
};

template <typename BasicJson>
void to_json(BasicJson& json, const QuestGiversSaveData& record) {
    WriteRecordEnvelope(json, record, true);
}

template <typename BasicJson>
void from_json(const BasicJson& json, QuestGiversSaveData& record) {
    ReadRecordEnvelope(json, record, QuestGiversSaveData::TypeName);
}

}  // namespace Game::Profile
