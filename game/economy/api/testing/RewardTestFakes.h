/*
 * Gathers the fakes a reward test needs and adds a world-event multiplier that the test sets by
 * hand.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/economy/api/ICurrencyMultiplierProvider.h"
#include "game/ui/api/testing/RecordingNotifications.h"

namespace Game::Economy::Testing {

using Game::Character::Testing::FakeRoamingPlayer;

class FakeMultiplierProvider final : public ICurrencyMultiplierProvider {
public:
    float GetMultiplier(GameCurrencyType currency) override {
        // Only Coin gets the value; other currencies get 0, which adds nothing.
        return currency == GameCurrencyType::Coin ? Value : 0.0f;
    }
    float Value = 0;
};

using Game::UI::Testing::RecordingNotifications;

}  // namespace Game::Economy::Testing
