#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Ui/Fwd.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/tower/api/Fwd.h"
#include "game/tower/api/IBlockLearningRow.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/ui/api/Forms/IUIElement.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/Tooltips/ITooltip.h"
#include "game/ui/api/Tooltips/UITooltipListener.h"

namespace Game::Tower {

// One standard's row of the block popup: its name, its mastery with the completion date
// and a bar, a marker when a mastered standard needs review, and the controls that start
// learning on it, enabled only on the student's own tower.
class BlockLearningRow : public Platform::Engine::Component,
                         public Platform::Di::IInjectable,
                         public Game::UI::IUIElement,
                         public IBlockLearningRow {
public:
    // Content.
    Platform::Ui::Label* lessonTitleLabel = nullptr;
    Platform::Ui::Label* masteryPercentText = nullptr;
    Platform::Ui::Slider* masteryPercentSlider = nullptr;
    std::vector<Platform::Ui::Selectable*> interactables;
    Platform::Engine::GameObject* reviewIndicator = nullptr;
    Game::UI::UITooltipListener* reviewTooltipListener = nullptr;
    std::string scoreLabelStyle = "VezResourceScore";
    std::string scoreCompleteDateStyle = "VezResourceScoreDate";

    void Construct(Platform::Di::IObjectResolver& resolver) override;
    void Repaint(TowerBlock* block);
    // Forgets the block and its standard (the block went back to its pool).
    void Clear();

    // The tooltip of the review marker for this standard.
    std::string ReviewTooltipText() const;

    Game::PlatformData::LumenspireStackStandard* DataContext() const { return _dataContext; }
    TowerBlock* Block() const { return _block; }

    const Game::PlatformData::LumenspireStackStandard* BlockStandard() const override;
    // The Buttons among interactables.
    std::vector<Platform::Ui::Button*> TriggerButtons() const override;

    Platform::Ui::RectTransform& rectTransform() override;
    void RebuildLayout() override;

private:
    std::shared_ptr<const Game::UI::UIConfig> _uiConfig;
    std::shared_ptr<const Game::UI::LocalizationDatabase> _localization;
    std::shared_ptr<Game::UI::ITooltip> _tooltip;
    Game::PlatformData::LumenspireStackStandard* _dataContext = nullptr;
    TowerBlock* _block = nullptr;
};

}  // namespace Game::Tower
