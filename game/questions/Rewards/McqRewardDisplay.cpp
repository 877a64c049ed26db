/*
 * Paints one reward by looking its currency up in displayIcons and applying that look to whichever
 * of the icon, amount, lock and tooltip parts are present.
 */
#include "game/questions/Rewards/McqRewardDisplay.h"

#include <algorithm>
#include <string>

namespace Game::Questions {

void McqRewardDisplay::OnConstruct() {
    _tooltip = Resolver().Resolve<Game::UI::ITooltip>();
    _localization = Resolver().Resolve<Game::UI::LocalizationDatabase>();
}

void McqRewardDisplay::Repaint(const McqReward& reward, bool isLocked) {
    const auto entry =
        std::find_if(displayIcons.begin(), displayIcons.end(),
                     [&reward](const McqRewardDisplayIcon& look) { return look.currencyType == reward.CurrencyType; });
    // Switched off rather than left as it was, because a reused display would otherwise keep the
    // look of the reward it showed before.
    if (entry == displayIcons.end()) {
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    if (Platform::Engine::GameObject* lock = lockedIcon.Get()) lock->SetActive(isLocked);
    const Platform::Engine::Color color = isLocked ? entry->lockedTextColor : entry->textColor;
    if (Platform::Ui::Image* image = icon.Get()) {
        image->SetSprite(entry->icon);
        // Only the alpha is taken over, so the picture keeps its own hue: a locked look with alpha
        // 0.6 fades the icon without tinting it.
        Platform::Engine::Color tint = image->GetColor();
        tint.a = color.a;
        image->SetColor(tint);
    }
    if (Platform::Ui::Label* amount = amountText.Get()) {
        amount->SetText(std::to_string(reward.Amount));
        amount->SetColor(color);
    }
    if (Game::UI::UITooltipListener* listener = tooltipListener.Get()) {
        const bool lockedDiamonds = isLocked && reward.CurrencyType == Game::Economy::GameCurrencyType::Diamond;
        // The text goes over as a function that may run after this call, so it holds its own
        // copies of the flag and the localization pointer and never refers to reward.
        listener->Repaint(
            _tooltip,
            [lockedDiamonds, localization = _localization]() -> std::string {
                return lockedDiamonds && localization ? localization->NormalDiamondsTooltip.GetValue() : std::string();
            },
            false);
    }
}

}  // namespace Game::Questions
