#pragma once

#include <string>

#include "game/profile/api/BaseQuestSaveData.h"
#include "game/profile/api/ProfileRecordJson.h"

namespace Game::Profile {

// The student's quests of the world events. The owning subsystem adds its members after the shared ones:
//   {"SaveKey": "WorldEventsQuestsSaveData", "IsFirstTimeUser": false}
class WorldEventsQuestsSaveData final : public BaseQuestSaveData {
public:
    static constexpr const char* TypeName = "WorldEventsQuestsSaveData";
    static constexpr const char* Key = "WorldEventsQuestsSaveData";

    std::string SaveKey() const override { return Key; }
};

template <typename BasicJson>
void to_json(BasicJson& json, const WorldEventsQuestsSaveData& record) {
    WriteRecordEnvelope(json, record, true);
}

template <typename BasicJson>
void from_json(const BasicJson& json, WorldEventsQuestsSaveData& record) {
    ReadRecordEnvelope(json, record, WorldEventsQuestsSaveData::TypeName);
}

}  // namespace Game::Profile
