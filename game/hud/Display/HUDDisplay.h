#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "game/audio/api/AudioClipConfig.h"
#include "game/audio/api/IAudioManager.h"
#include "game/economy/api/EconomyEnums.h"
#include "game/economy/api/IGameEconomyServiceCollection.h"
#include "game/hud/Currency/CurrencyDisplay.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/tower/api/ILumenspireStackProgress.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/Tooltips/UITooltipListener.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Hud {

// The counters of the student's progress and money: completed standards, earned XP,
// the currency counters and the daily quests meter with its lightning.
//   inputs: the own tower's status, game-state changes, balance changes;
//   state:  the quests-meter value and whether the next balances jump into place;
//   output: the texts, the counters, the lightning and the tower-ready notice.
// The first balances after a load jump into place; later changes animate.
class HUDDisplay : public Game::World::CompositeSubscriberComponent {
public:
    static constexpr const char* ThunderTrigger = "Thunder";

    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> layoutRoot;
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::Label>> standardsCompletedTexts;
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::Label>> xpCompletedTexts;
    std::map<Game::Economy::GameCurrencyType, std::shared_ptr<CurrencyDisplay>> currencyDisplays;
    Platform::Engine::ObjectHandle<Platform::Engine::Animator> lightningStrikeAnimator;
    std::shared_ptr<const Game::Audio::AudioClipConfig> lightingAudioClip;
    std::vector<Platform::Engine::ObjectHandle<Game::UI::UITooltipListener>> standardsCompletedTooltipItems;
    std::vector<Platform::Engine::ObjectHandle<Game::UI::UITooltipListener>> diamondsTooltipItems;
    std::vector<Platform::Engine::ObjectHandle<Game::UI::UITooltipListener>> coinTooltipItems;
    std::vector<Platform::Engine::ObjectHandle<Game::UI::UITooltipListener>> xpTooltipItems;
    std::vector<Platform::Engine::ObjectHandle<Platform::Engine::GameObject>> schoolShopCategoryStudentObjects;

    int QuestsMeterValue() const { return _questsMeterValue; }
    bool InstantCurrencySet() const { return _instantCurrencySet; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void BindTooltips();
    std::string TooltipText(const Game::UI::LocalizedText& text) const;
    std::string DiamondsTooltipText() const;
    bool AnySchoolRuleHolds() const;
    void ComputeQuestsMeter();
    void OnOwnTowerReady();
    void OnGameReady();
    void RepaintCurrencies();

    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Game::Tower::IPlayerTower> _playerTower;
    std::shared_ptr<Game::Economy::IGameEconomyServiceCollection> _economy;
    std::shared_ptr<const Game::UI::LocalizationDatabase> _localization;
    std::shared_ptr<const Game::Startup::GameConfig> _gameConfig;
    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<Game::Audio::IAudioManager> _audio;

    int _questsMeterValue = 0;
    bool _instantCurrencySet = true;
};

}  // namespace Game::Hud
