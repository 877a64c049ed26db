/*
 * Paints one row of learning progress for a tower block: title, mastery text and slider, and a
 * review mark with a tooltip. Repaint caches the block and its standard as bare pointers, and the
 * tooltip text is worked out later from that cached standard. Clear drops both pointers, so the
 * row has to be cleared or repainted before the block goes away.
 */
#include "game/tower/Popup/BlockLearningRow.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/Slider.h"
#include "base/utils/DateTime.h"
#include "base/utils/DateTimeFormat.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/api/IKorvoTower.h"

namespace Game::Tower {

using Game::PlatformData::LumenspireStackStandardState;
using Game::PlatformData::SkillsStackDataSourceOutputSignal;

void BlockLearningRow::Construct(Platform::Di::IObjectResolver& resolver) {
    _uiConfig = resolver.Resolve<Game::UI::UIConfig>();
    _localization = resolver.Resolve<Game::UI::LocalizationDatabase>();
    _tooltip = resolver.TryResolve<Game::UI::ITooltip>();
}

void BlockLearningRow::Repaint(TowerBlock* block) {
    _block = block;
    _dataContext = block ? block->DataContext() : nullptr;
    // A null block, or one without data, leaves the labels and controls as they were last painted.
    if (!_dataContext) return;
    const Game::PlatformData::LumenspireStackStandard& standard = *_dataContext;

    // A block with no tower counts as not the player's own, so its controls are turned off.
    const bool ownTower = block->Tower() && block->Tower()->IsMyTower();
    for (Platform::Ui::Selectable* control : interactables) {
        if (control) control->SetInteractable(ownTower);
    }
    if (lessonTitleLabel) lessonTitleLabel->SetText(standard.Name.value_or(""));

    const float mastery = standard.GetMasteryPercentage();
    const std::optional<Base::Results::UtcDateTime> completedAt = standard.GetCompletedAt();
    if (masteryPercentText) {
        std::string text = _localization ? _localization->MasteryPrefix.GetValue() : std::string();
        text += "<style=" + scoreLabelStyle + ">" + standard.GetMasteryPercentageString() + "</style>";
        // The date needs both a completion time and a completed standard; with only one of them
        // the text ends after the percentage.
        if (completedAt && standard.IsCompleted()) {
            const std::string format = _uiConfig ? _uiConfig->VezResourceCompletedAtDateFormat
                                                 : Game::UI::UIConfig().VezResourceCompletedAtDateFormat;
            text += "<style=" + scoreCompleteDateStyle + ">" +
                    Base::Utils::DateTimeFormat::Format(Base::Utils::DateTime::FromUtcTimePoint(*completedAt), format) +
                    "</style>";
        }
        masteryPercentText->SetText(std::move(text));
    }
    // Mastery is in percent and the slider takes a fraction: 75 gives 0.75.
    if (masteryPercentSlider) masteryPercentSlider->SetValue(mastery / 100.0f);

    // Full mastery with a completion time but an Unknown state asks for review. At 99 percent, or
    // with any other state, the mark is switched off.
    const bool needsReview =
        mastery >= 100.0f && completedAt && standard.State == LumenspireStackStandardState::Unknown;
    if (reviewIndicator) reviewIndicator->SetActive(needsReview);
    if (needsReview && reviewTooltipListener) {
        reviewTooltipListener->Repaint(
            _tooltip, [this] { return ReviewTooltipText(); }, false);
    }
}

std::string BlockLearningRow::ReviewTooltipText() const {
    if (!_localization) return {};
    const auto* sources = _dataContext && _dataContext->DataSources ? &*_dataContext->DataSources : nullptr;
    // A missing source or signal reads as Unknown, which matches neither NotPassed nor Passed
    // below.
    const auto signal = [](const auto& source) {
        return source && source->Signal ? *source->Signal : SkillsStackDataSourceOutputSignal::Unknown;
    };
    if (sources && signal(sources->InternalTest) == SkillsStackDataSourceOutputSignal::NotPassed) {
        const bool appAtZero =
            sources->App && sources->App->MasteryPercentage && *sources->App->MasteryPercentage == 0.0f;
        // With the internal test not passed and app mastery at 40, a passed external test still
        // selects the specific text; without that pass the default is used. A missing app mastery
        // does not count as zero.
        if (appAtZero || signal(sources->ExternalTest) == SkillsStackDataSourceOutputSignal::Passed) {
            return _localization->InternalTestFailedBlockReviewTooltip.GetValue();
        }
    }
    return _localization->DefaultFailedBlockReviewTooltip.GetValue();
}

// Asks the block again instead of using the cached pointer, so it follows data the block has
// received since Repaint.
const Game::PlatformData::LumenspireStackStandard* BlockLearningRow::BlockStandard() const {
    return _block ? _block->DataContext() : nullptr;
}

std::vector<Platform::Ui::Button*> BlockLearningRow::TriggerButtons() const {
    std::vector<Platform::Ui::Button*> buttons;
    for (Platform::Ui::Selectable* control : interactables) {
        // The cast gives null for null entries and for controls that are not buttons, so both are
        // left out.
        if (auto* button = dynamic_cast<Platform::Ui::Button*>(control)) buttons.push_back(button);
    }
    return buttons;
}

void BlockLearningRow::Clear() {
    _block = nullptr;
    _dataContext = nullptr;
}

// The row's object must have a RectTransform, as the result is dereferenced unchecked.
Platform::Ui::RectTransform& BlockLearningRow::rectTransform() { return *GetComponent<Platform::Ui::RectTransform>(); }

void BlockLearningRow::RebuildLayout() { Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform()); }

}  // namespace Game::Tower
