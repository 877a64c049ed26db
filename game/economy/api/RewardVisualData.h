#pragma once

#include <memory>

#include "Platform/Engine/Color.h"
#include "game/economy/api/GameRewardEntry.h"

namespace Platform::Ui {
class Sprite;
}

namespace Game::Economy {

// How a kind of reward looks on screen (game content).
struct RewardVisualData {
    GameItemKind Type = GameItemKind::Currency;
    GameCurrencyType CurrencyType = GameCurrencyType::Coin;
    std::shared_ptr<Platform::Ui::Sprite> RewardIcon;
    bool UseCustomColor = false;
    Platform::Engine::Color TextColor;

    // The same kind and currency; an item reward is matched on both as well.
    bool MatchesData(const GameRewardEntry& entry) const {
        return Type == entry.Type && CurrencyType == entry.CurrencyType;
    }
};

}  // namespace Game::Economy
