/*
 * Paints the popup from one block: title, learning row, rewards, then a forced layout pass, which
 * comes last so that it measures the new content. The block pointer is borrowed and the block can
 * go back to its pool, which is why Clear must drop the pointer here and in the row.
 */
#include "game/tower/Popup/BlockPopupView.h"

#include <algorithm>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/Entities/TowerBlockGroup.h"
#include "game/tower/Popup/BlockLearningRow.h"

namespace Game::Tower {

using Game::PlatformData::LumenspireStackStandard;

void BlockPopupRewardDisplay::Show(int amount) const {
    // An amount of zero or below hides the entry; the text is written either way.
    if (container) container->SetActive(amount > 0);
    if (amountText) amountText->SetText(std::to_string(amount));
}

void BlockPopupView::Construct(Platform::Di::IObjectResolver& resolver) {
    _gameConfig = resolver.Resolve<Game::Startup::GameConfig>();
}

void BlockPopupView::Repaint(TowerBlock* block) {
    // The block is stored even when it is null or has no standard, but painting then stops and the
    // widgets keep their former content.
    _dataContext = block;
    LumenspireStackStandard* standard = block ? block->DataContext() : nullptr;
    if (!standard) return;

    const Game::PlatformData::LumenspireStackGrade* grade = block->Group() ? block->Group()->DataContext() : nullptr;
    if (titleLabel && grade) {
        std::string title = grade->DisplayName;
        // Clusters are matched by standard id and the first one holding it wins: a grade "Grade 5"
        // with the cluster "Fractions" gives "Grade 5: Fractions".
        const auto holds = [standard](const Game::PlatformData::LumenspireStackCluster* cluster) {
            return cluster && cluster->Standards &&
                   std::any_of(cluster->Standards->begin(), cluster->Standards->end(),
                               [standard](const LumenspireStackStandard& candidate) {
                                   return candidate.PlatformStandardId == standard->PlatformStandardId;
                               });
        };
        const auto cluster = std::find_if(grade->Clusters.begin(), grade->Clusters.end(), holds);
        // A cluster without a name adds nothing, not a bare separator.
        if (cluster != grade->Clusters.end() && (*cluster)->Name && !(*cluster)->Name->empty()) {
            title += ": " + *(*cluster)->Name;
        }
        titleLabel->SetText(std::move(title));
    }

    if (row) row->Repaint(block);
    RepaintRewards(*standard);
    for (Platform::Ui::RectTransform* layout : rebuildableLayouts) {
        if (layout) Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
    }
}

void BlockPopupView::RepaintRewards(const LumenspireStackStandard& standard) {
    if (standard.IsStateLearned()) {
        if (rewardsContainer) rewardsContainer->SetActive(false);
        return;
    }
    if (rewardsContainer) rewardsContainer->SetActive(true);
    // Without an injected config, a default-constructed one supplies the coin count.
    const int defaultCoins =
        _gameConfig ? _gameConfig->DefaultCoinsPerBlock : Game::Startup::GameConfig().DefaultCoinsPerBlock;
    coinsReward.Show(standard.MasteryCurrencyReward > 0 ? standard.MasteryCurrencyReward : defaultCoins);
    diamondsReward.Show(standard.MasteryCurrencyReward);
    // The XP still to be earned: a maximum of 100 with 30 reached shows 70, and with 100 reached
    // the entry hides.
    xpReward.Show(standard.MaxStandardXp - standard.StandardXp);
}

void BlockPopupView::Clear() {
    _dataContext = nullptr;
    if (row) row->Clear();
}

}  // namespace Game::Tower
