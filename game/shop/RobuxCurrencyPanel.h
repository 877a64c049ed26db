#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "game/economy/api/GameCurrencyType.h"
#include "game/ui/api/Forms/ExtendedInputField.h"

namespace Runtime::Shops {

// One currency the Robux shop takes: its selector button and look, the page shown while it
// is selected, and the field of the amount to spend.
struct RobuxCurrencyPanel {
    Runtime::Economy::GameCurrencyType currency = Runtime::Economy::GameCurrencyType::Coin;
    Platform::Ui::Button* button = nullptr;
    Platform::Ui::Image* image = nullptr;
    Platform::Engine::GameObject* panel = nullptr;
    Runtime::UI::ExtendedInputField* amountField = nullptr;
};

}  // namespace Runtime::Shops
