#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Json/JsonError.h"
#include "game/world/api/IUserProfileData.h"

namespace Game::World {

// The saved play-time record of a student. Its JSON form:
//   {"SaveKey": "TimeTrackingData", "IsFirstTimeUser": true, "LastOnlineTime": null}
// SaveKey is written and ignored when read; an absent member keeps its default.
class TimeTrackingData final : public IUserProfileData {
public:
    static constexpr const char* TypeName = "TimeTrackingData";
    static constexpr const char* Key = "TimeTrackingData";

    std::string SaveKey() const override { return Key; }
    bool IsFirstTimeUser() const override { return _isFirstTimeUser; }
    void SetIsFirstTimeUser(bool isFirstTimeUser) override { _isFirstTimeUser = isFirstTimeUser; }

    // Unix time in seconds of the last time the student was seen online; none until set.
    const std::optional<std::int64_t>& LastOnlineTime() const { return _lastOnlineTime; }
    void SetLastOnlineTime(std::optional<std::int64_t> lastOnlineTime) { _lastOnlineTime = lastOnlineTime; }

private:
    bool _isFirstTimeUser = true;
    std::optional<std::int64_t> _lastOnlineTime;
};

template <typename BasicJson>
void to_json(BasicJson& json, const TimeTrackingData& data) {
    json = BasicJson::object();
    json["SaveKey"] = data.SaveKey();
    json["IsFirstTimeUser"] = data.IsFirstTimeUser();
    if (data.LastOnlineTime()) json["LastOnlineTime"] = *data.LastOnlineTime();
    else json["LastOnlineTime"] = nullptr;
}

// A document that is no object, or a member of the wrong type, throws.
template <typename BasicJson>
void from_json(const BasicJson& json, TimeTrackingData& data) {
    if (!json.is_object()) {
        throw Platform::Json::JsonError(std::string("TimeTrackingData: expected an object, got ") + json.type_name());
    }
    if (auto found = json.find("IsFirstTimeUser"); found != json.end() && !found->is_null()) {
        data.SetIsFirstTimeUser(found->template get<bool>());
    }
    if (auto found = json.find("LastOnlineTime"); found != json.end()) {
        if (found->is_null()) data.SetLastOnlineTime(std::nullopt);
        else data.SetLastOnlineTime(found->template get<std::int64_t>());
    }
}

}  // namespace Game::World
