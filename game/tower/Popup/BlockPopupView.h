#pragma once

#include <memory>
#include <vector>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/tower/api/Fwd.h"

namespace Game::Tower {

class BlockLearningRow;

// One reward entry of the block popup: shown with its amount, or hidden.
struct BlockPopupRewardDisplay {
    Platform::Engine::GameObject* container = nullptr;
    Platform::Ui::Label* amountText = nullptr;

    void Show(int amount) const;
};

// Paints the block popup: the grade and cluster of the block, its learning row, and the
// rewards that mastering its standard still pays.
class BlockPopupView : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    // Content.
    Platform::Ui::Label* titleLabel = nullptr;
    std::vector<Platform::Ui::RectTransform*> rebuildableLayouts;
    BlockLearningRow* row = nullptr;
    BlockPopupRewardDisplay coinsReward;
    BlockPopupRewardDisplay diamondsReward;
    BlockPopupRewardDisplay xpReward;
    Platform::Engine::GameObject* rewardsContainer = nullptr;

    void Construct(Platform::Di::IObjectResolver& resolver) override;
    void Repaint(TowerBlock* block);
    void RepaintRewards(const Game::PlatformData::LumenspireStackStandard& standard);
    // Forgets the shown block, here and in the row.
    void Clear();

    TowerBlock* DataContext() const { return _dataContext; }

private:
    std::shared_ptr<const Game::Startup::GameConfig> _gameConfig;
    TowerBlock* _dataContext = nullptr;
};

}  // namespace Game::Tower
