#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "game/economy/api/EconomyEnums.h"
#include "game/ui/api/Forms/ExtendedInputField.h"

namespace Game::Shop {

// One currency the Robux shop takes: its selector button and look, the page shown while it
// is selected, and the field of the amount to spend.
struct RobuxCurrencyPanel {
    Game::Economy::GameCurrencyType currency = Game::Economy::GameCurrencyType::Coin;
    Platform::Ui::Button* button = nullptr;
    Platform::Ui::Image* image = nullptr;
    Platform::Engine::GameObject* panel = nullptr;
    Game::UI::ExtendedInputField* amountField = nullptr;
};

}  // namespace Game::Shop
