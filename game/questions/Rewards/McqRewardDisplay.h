#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Sprite.h"
#include "game/economy/api/EconomyEnums.h"
#include "game/questions/api/MCQConfig.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/Tooltips/ITooltip.h"
#include "game/ui/api/Tooltips/UITooltipListener.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Questions {

// How one currency looks in a reward display.
struct McqRewardDisplayIcon {
    Game::Economy::GameCurrencyType currencyType = Game::Economy::GameCurrencyType::Coin;
    std::shared_ptr<Platform::Ui::Sprite> icon;
    Platform::Engine::Color textColor = Platform::Engine::Color::White();
    Platform::Engine::Color lockedTextColor = Platform::Engine::Color::White();
};

// One rewarded currency: its icon and its amount, in the currency's colours (dimmed with a
// lock while the reward is locked). A locked diamond reward explains on hover how
// diamonds are earned. A currency without a look of its own is not shown.
class McqRewardDisplay : public Game::World::CompositeSubscriberComponent {
public:
    std::vector<McqRewardDisplayIcon> displayIcons;
    Platform::Engine::ObjectHandle<Platform::Ui::Image> icon;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> amountText;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> lockedIcon;
    Platform::Engine::ObjectHandle<Game::UI::UITooltipListener> tooltipListener;

    void Repaint(const McqReward& reward, bool isLocked);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    std::shared_ptr<Game::UI::ITooltip> _tooltip;
    std::shared_ptr<const Game::UI::LocalizationDatabase> _localization;
};

}  // namespace Game::Questions
