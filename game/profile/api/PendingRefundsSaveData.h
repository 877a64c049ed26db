#pragma once

#include <vector>

#include "Platform/Json/Members.h"
#include "game/profile/api/IUserProfileData.h"
#include "game/profile/api/ProfileRecordJson.h"
#include "game/profile/api/UserCurrencyData.h"

namespace Game::Profile {

// Prices of purchases that were paid but not granted and whose refund has not gone
// through yet; each is tried again until it does. The currency is written as its number:
//   {"SaveKey": "PendingRefundsSaveData", "IsFirstTimeUser": true, "Refunds": [{"CurrencyType": 0, "Amount": 40}]}
class PendingRefundsSaveData final : public IUserProfileData {
public:
    static constexpr const char* TypeName = "PendingRefundsSaveData";
    static constexpr const char* Key = "PendingRefundsSaveData";

    std::string SaveKey() const override { return Key; }
    bool IsFirstTimeUser() const override { return FirstTimeUser; }
    void SetIsFirstTimeUser(bool isFirstTimeUser) override { FirstTimeUser = isFirstTimeUser; }

    std::vector<UserCurrencyData> Refunds;
    bool FirstTimeUser = true;
};

template <typename BasicJson>
void to_json(BasicJson& json, const PendingRefundsSaveData& record) {
    Game::Profile::WriteRecordEnvelope(json, record, true);
    json["Refunds"] = record.Refunds;
}

template <typename BasicJson>
void from_json(const BasicJson& json, PendingRefundsSaveData& record) {
    Game::Profile::ReadRecordEnvelope(json, record, PendingRefundsSaveData::TypeName);
    const auto refunds = json.find("Refunds");
    if (refunds != json.end() && !refunds->is_null()) refunds->get_to(record.Refunds);
}

}  // namespace Game::Profile
