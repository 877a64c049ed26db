/*
 * Feeds the main HUD from the player's own tower, the cached currency balances and the game state.
 * Tower messages refresh the counters and the quests meter, balance messages repaint the
 * currencies, and reaching GameReady sends the tower notice and settles the shop objects and
 * layout. Two members carry state between messages: the last meter value, which lets the lightning
 * mark a change, and the flag that makes the next currency repaint instant.
 */
#include "game/hud/Display/HUDDisplay.h"

#include "Platform/Bus/Interfaces.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "game/economy/api/PlayerCurrencyBalanceChangedEventArgs.h"
#include "game/startup/api/Config/StudentConditions.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/ui/api/Tooltips/ITooltip.h"

namespace Game::Hud {

using Game::Economy::PlayerCurrencyBalanceChangedEventArgs;
using Game::Startup::GameLoadStateChangeEventArgs;
using Game::Startup::GameState;
using Game::Tower::TowerStatusChangedEventArgs;

void HUDDisplay::OnConstruct() {
    _stateContainer = Resolver().Resolve<Game::Startup::IStateContainer>();
    // Until the tower subsystem registers the own tower, it reads as one never built.
    _playerTower = Resolver().Resolve<Game::Tower::IPlayerTower>();
    _economy = Resolver().Resolve<Game::Economy::IGameEconomyServiceCollection>();
    _localization = Resolver().Resolve<Game::UI::LocalizationDatabase>();
    _gameConfig = Resolver().Resolve<Game::Startup::GameConfig>();
    _notifications = Resolver().Resolve<Game::UI::INotificationService>();
    _audio = Resolver().TryResolve<Game::Audio::IAudioManager>();
    // Needs the tower resolved above, and reads the audio manager if the target has just been
    // reached.
    ComputeQuestsMeter();
    BindTooltips();
    if (auto* root = layoutRoot.Get()) Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

std::vector<Platform::Bus::Subscription> HUDDisplay::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<TowerStatusChangedEventArgs>>()->Subscribe(
        [this](const TowerStatusChangedEventArgs& message) {
            // Compared by address, so messages about other towers are ignored.
            if (message.Tower() != _playerTower.get()) return;
            if (message.State() == Game::Tower::TowerState::Ready) OnOwnTowerReady();
            // Runs for any state of the own tower, not just Ready, because its data may have come
            // or gone.
            ComputeQuestsMeter();
        }));
    subscriptions.push_back(SubscribeAsync<GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const GameLoadStateChangeEventArgs> message, Platform::Async::CancellationToken) {
            if (!message) return Platform::Async::CompletedTask();
            if (message->GameState() == GameState::GameReady) {
                OnGameReady();
            } else {
                // Outside GameReady the next balances are to appear at once instead of counting up
                // from old numbers.
                _instantCurrencySet = true;
                // Cleared before the recompute, which therefore compares against 0 and not against
                // the earlier progress.
                _questsMeterValue = 0;
                ComputeQuestsMeter();
            }
            return Platform::Async::CompletedTask();
        }));
    subscriptions.push_back(
        Resolver().Resolve<Platform::Bus::ISubscriber<PlayerCurrencyBalanceChangedEventArgs>>()->Subscribe(
            [this](const PlayerCurrencyBalanceChangedEventArgs&) { RepaintCurrencies(); }));
    return subscriptions;
}

void HUDDisplay::BindTooltips() {
    auto tooltip = Resolver().TryResolve<Game::UI::ITooltip>();
    // Gives one content callback to a whole group of listeners. The callbacks look the text up
    // when called, so they reflect the tower data and school rules of that moment.
    auto bind = [&](const std::vector<Platform::Engine::ObjectHandle<Game::UI::UITooltipListener>>& items,
                    Game::UI::UITooltipListener::ContentResolver content) {
        for (const auto& item : items) {
            if (auto* listener = item.Get()) listener->Repaint(tooltip, content, false);
        }
    };
    bind(standardsCompletedTooltipItems, [this] { return TooltipText(_localization->PowerLevelTooltip); });
    bind(coinTooltipItems, [this] { return TooltipText(_localization->CoinsTooltip); });
    bind(xpTooltipItems, [this] { return TooltipText(_localization->XpTooltip); });
    bind(diamondsTooltipItems, [this] { return DiamondsTooltipText(); });
}

std::string HUDDisplay::TooltipText(const Game::UI::LocalizedText& text) const {
    // While the tower has no data the tooltip text is empty.
    if (!_playerTower->DataContext()) return {};
    return text.GetValue();
}

std::string HUDDisplay::DiamondsTooltipText() const {
    // The rule is tested per call, so a change of student changes the text without binding again.
    return TooltipText(AnySchoolRuleHolds() ? _localization->MoneyDiamondsTooltip
                                            : _localization->PremiumDiamondsTooltip);
}

bool HUDDisplay::AnySchoolRuleHolds() const {
    const auto student = _stateContainer->CurrentStudent();
    return Game::Startup::AnySchoolShopCategoryGroupMet(_gameConfig->SchoolsShopCategoryConditions, student.get());
}

// Without tower data both numbers stay 0, which empties the meter.
void HUDDisplay::ComputeQuestsMeter() {
    int value = 0;
    int target = 0;
    if (const auto* stack = _playerTower->DataContext()) {
        const auto progress = stack->CalculateDailyStreakProgress(stack->CompletedDailyBlock());
        value = progress.Done;
        target = progress.Target;
    }
    // The meter fills at the daily target the stack reports (one block a day), so the
    // lightning marks the moment that target is reached.
    if (target > 0 && _questsMeterValue != target && value == target) {
        if (auto* animator = lightningStrikeAnimator.Get()) animator->SetTrigger(ThunderTrigger);
        if (_audio && lightingAudioClip) _audio->PlaySE(lightingAudioClip, 0.0f);
    }
    // Stored after the test above, which needs the previous value.
    _questsMeterValue = value;
}

void HUDDisplay::OnOwnTowerReady() {
    const auto* stack = _playerTower->DataContext();
    // Without data the labels keep their last texts.
    if (!stack) return;
    const std::string standards = std::to_string(stack->CompletedStandardsCount());
    const std::string xp = std::to_string(stack->GetXpDetails().Earned);
    for (const auto& text : standardsCompletedTexts) {
        if (auto* label = text.Get()) label->SetText(standards);
    }
    for (const auto& text : xpCompletedTexts) {
        if (auto* label = text.Get()) label->SetText(xp);
    }
}

void HUDDisplay::OnGameReady() {
    // The tower may have become ready before the game did, so its state is asked here and not
    // taken from a message.
    if (_playerTower->TowerState() == Game::Tower::TowerState::Ready &&
        _notifications->ShouldNotifyTowerStateChanges()) {
        _notifications->Success(_localization->LocalTowerIsReadyMsg.GetValue(), Game::UI::NotificationFlags::All,
                                std::nullopt);
    }
    const bool ruleHolds = AnySchoolRuleHolds();
    for (const auto& handle : schoolShopCategoryStudentObjects) {
        // These objects are hidden as soon as one school rule holds and shown when none does.
        if (auto* object = handle.Get()) object->SetActive(!ruleHolds);
    }
    // Comes after the objects are switched, since showing or hiding them can change the sizes in
    // the layout.
    if (auto* root = layoutRoot.Get()) Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediateRecursive(*root);
}

void HUDDisplay::RepaintCurrencies() {
    for (const auto& [currency, display] : currencyDisplays) {
        std::int64_t balance = 0;
        // A currency without a cached balance is left as it is, rather than being shown as 0.
        if (display && _economy->TryGetCachedBalance(currency, balance)) display->Set(balance, _instantCurrencySet);
    }
    // Cleared after the loop so that all displays of this pass share the same mode; later balance
    // changes are animated until the game leaves GameReady again.
    _instantCurrencySet = false;
}

}  // namespace Game::Hud
