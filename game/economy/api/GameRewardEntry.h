#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Json/Document.h"
#include "game/economy/api/EconomyEnums.h"

namespace Game::Economy {

// One reward, as quests save it and offers carry it:
//   {"Type": 0, "CurrencyType": 0, "Amount": 50, "ItemId": null}
// The two enumerations are written as numbers and read as numbers or member names; a
// missing property keeps its default.
class GameRewardEntry {
public:
    GameItemKind Type = GameItemKind::Currency;
    GameCurrencyType CurrencyType = GameCurrencyType::Coin;
    std::uint32_t Amount = 0;
    std::optional<std::string> ItemId;

    // False for no amount, an amount no currency change can carry (above the largest
    // signed 32-bit number), or an item reward without an item id.
    bool IsValidData() const;
    // "Type: {0}, CurrencyType: {1}, Amount: {2}, ItemId: {3}" with member names.
    std::string ToString() const;

    friend bool operator==(const GameRewardEntry&, const GameRewardEntry&) = default;
};

void to_json(Platform::Json::Document& json, const GameRewardEntry& entry);
// Raises Platform::Json::JsonError for a member of the wrong kind, an unknown member
// name, or an amount outside 0 to 4294967295.
void from_json(const Platform::Json::Document& json, GameRewardEntry& entry);

}  // namespace Game::Economy
