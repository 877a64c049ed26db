/*
 * Paints one reward from a shared database of reward looks. Construct stores the database, and
 * Repaint looks the entry up in it, fills the icon and the amount and then shows the view. Each
 * part is reached through a handle that is checked first, so a part that is not there is skipped
 * and the others are still painted.
 */
#include "game/loading/RewardEntryUIItemTemplate.h"

#include <string>
#include <utility>

namespace Game::Loading {

void RewardEntryUIItemTemplate::Construct(Platform::Di::IObjectResolver& resolver) {
    Construct(resolver.TryResolve<Game::Economy::RewardsVisualDataDatabase>());
}

void RewardEntryUIItemTemplate::Construct(
    std::shared_ptr<const Game::Economy::RewardsVisualDataDatabase> rewardsVisualDataDatabase) {
    _rewardsVisualData = std::move(rewardsVisualDataDatabase);
}

void RewardEntryUIItemTemplate::Repaint(const Game::Economy::GameRewardEntry& entry) {
    std::shared_ptr<const Game::Economy::RewardVisualData> looks;
    // Without a database looks stays null, and the amount is still written.
    if (_rewardsVisualData) _rewardsVisualData->TryGetVisualDataForReward(entry, looks);
    // Setting a null sprite also clears the icon of the entry painted before.
    if (Platform::Ui::Image* icon = rewardIconImage.Get()) icon->SetSprite(looks ? looks->RewardIcon : nullptr);
    if (Platform::Ui::Label* amount = rewardAmountText.Get()) {
        if (looks && looks->UseCustomColor) amount->SetColor(looks->TextColor);
        amount->SetText(std::to_string(entry.Amount));
    }
    SetVisible(true);
}

void RewardEntryUIItemTemplate::SetVisible(bool visible) {
    if (Platform::Engine::GameObject* shown = view.Get()) shown->SetActive(visible);
}

}  // namespace Game::Loading
