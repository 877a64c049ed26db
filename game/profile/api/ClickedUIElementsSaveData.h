#pragma once

#include <optional>
#include <string>

#include "game/profile/api/IUserProfileData.h"
#include "game/profile/api/InsertionOrderedSet.h"
#include "game/profile/api/ProfileRecordJson.h"

namespace Game::Profile {

// The ids of the UI elements a student has already clicked, for the first-click
// tracking, in the order they were first clicked. None until the first click is recorded:
//   {"SaveKey": "ClickedUIElementsSaveData", "IsFirstTimeUser": false, "ClickedUIElements": null}
class ClickedUIElementsSaveData final : public IUserProfileData {
public:
    static constexpr const char* TypeName = "ClickedUIElementsSaveData";
    static constexpr const char* Key = "ClickedUIElementsSaveData";

    std::string SaveKey() const override { return Key; }
    bool IsFirstTimeUser() const override { return FirstTimeUser; }
    void SetIsFirstTimeUser(bool isFirstTimeUser) override { FirstTimeUser = isFirstTimeUser; }

    bool FirstTimeUser = false;
    std::optional<InsertionOrderedSet> ClickedUIElements;
};

template <typename BasicJson>
void to_json(BasicJson& json, const ClickedUIElementsSaveData& record) {
    WriteRecordEnvelope(json, record, true);
    if (record.ClickedUIElements) json["ClickedUIElements"] = *record.ClickedUIElements;
    else json["ClickedUIElements"] = nullptr;
}

template <typename BasicJson>
void from_json(const BasicJson& json, ClickedUIElementsSaveData& record) {
    ReadRecordEnvelope(json, record, ClickedUIElementsSaveData::TypeName);
    const auto clicked = json.find("ClickedUIElements");
    if (clicked == json.end()) return;
    if (clicked->is_null()) record.ClickedUIElements.reset();
    else record.ClickedUIElements = clicked->template get<InsertionOrderedSet>();
}

}  // namespace Game::Profile
