#pragma once

#include <string>

#include "game/profile/api/ProfileRecordJson.h"
#include "game/profile/api/QuestWorldObjectsSaveData.h"

namespace Game::Profile {

// The student's quest journal. The owning subsystem adds its members after the shared ones:
//   {"SaveKey": "QuestJournalSaveData", "IsFirstTimeUser": false}
class QuestJournalSaveData final : public QuestWorldObjectsSaveData {
public:
    static constexpr const char* TypeName = "QuestJournalSaveData";
    static constexpr const char* Key = "QuestJournalSaveData";

    std::string SaveKey() const override { return Key; }
};

template <typename BasicJson>
void to_json(BasicJson& json, const QuestJournalSaveData& record) {
    WriteRecordEnvelope(json, record, true);
}

template <typename BasicJson>
void from_json(const BasicJson& json, QuestJournalSaveData& record) {
    ReadRecordEnvelope(json, record, QuestJournalSaveData::TypeName);
}

}  // namespace Game::Profile
