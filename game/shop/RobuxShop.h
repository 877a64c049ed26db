#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Sprite.h"
#include "game/shop/IRewardStoreService.h"
#include "game/shop/LinkRobloxUsernamePanel.h"
#include "game/shop/RobuxCurrencyPanel.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/ui/api/Forms/ExtendedInputField.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/Tabs/InGameShopTab.h"

namespace Game::Shop {

// The Robux tab: the student picks a currency, types how much of it to spend, sees the Robux
// that buys and the pass price to set up, and redeems it for the linked Roblox account.
class RobuxShop : public Game::UI::BaseInGameShopItemView {
public:
    std::vector<RobuxCurrencyPanel> robuxCurrencyPanels;
    std::shared_ptr<Platform::Ui::Sprite> activePanelSprite;
    std::shared_ptr<Platform::Ui::Sprite> inactivePanelSprite;
    Platform::Engine::Color activePanelColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Engine::Color inactivePanelColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Ui::Label* robuxAmountText = nullptr;
    Platform::Ui::Button* redeemButton = nullptr;
    Platform::Engine::GameObject* loadingContainer = nullptr;
    Game::UI::ExtendedInputField* robloxUsernameText = nullptr;
    Platform::Engine::GameObject* sharedPanel = nullptr;
    std::vector<Platform::Engine::GameObject*> activeWhenHasRobloxUsername;
    std::vector<Platform::Engine::GameObject*> actionWhenNoRobloxUsername;
    // Its vertical position 1 is the top of the instructions.
    Platform::Ui::ScrollRect* instructionsScrollbar = nullptr;
    Platform::Ui::Label* robuxInstructionsText = nullptr;
    std::string robuxInstructionsTextFormat = "{0}";
    std::string robuxFallbackValue;
    LinkRobloxUsernamePanel* linkRobloxUsernamePanel = nullptr;

    void Repaint() override;
    void CleanUp() override {}
    void UpdatePanel();
    void SetSelectedCurrency(Game::Economy::GameCurrencyType currency);
    Platform::Async::Task<void> RedeemRobloxAsync();

    Game::Economy::GameCurrencyType SelectedCurrency() const { return _selectedCurrency; }
    // The amount typed into the selected currency's field, when it is a whole number.
    std::optional<std::int32_t> SelectedAmount() const;
    // What that amount buys; 0 for none, nothing above 0, or a currency without a price.
    std::int32_t RobuxAmount();
    bool IsLoading() const { return _loading; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    static Platform::Async::Task<void> Redeem(RobuxShop* self, Platform::Async::CancellationToken life);
    void UpdateAmount();
    void SetLoading(bool loading);
    std::string LinkedUsername() const;

    std::shared_ptr<IRewardStoreService> _rewardStore;
    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<Game::UI::LocalizationDatabase> _localization;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    Game::Economy::GameCurrencyType _selectedCurrency = Game::Economy::GameCurrencyType::Coin;
    // The currency whose missing price was last reported, so typing does not repeat it.
    std::optional<Game::Economy::GameCurrencyType> _missingPriceReported;
    bool _loading = false;
};

}  // namespace Game::Shop
