#pragma once

#include <memory>

#include "Platform/Ui/Fwd.h"
#include "game/tower/Owners/TowerOwnerInfoComponent.h"
#include "game/tower/api/StandaloneTowerPlayer.h"

namespace Game::Tower {

// The plate of one student's tower in the world: the owner's name and picture, current
// grade, total XP and daily streak. It floats beside the tower's centre line, pushed
// sideways as seen from the camera, and faces the way the camera does. Its canvas is off
// while the world UI is hidden by the user-interface flags; its data stays.
class StandaloneTowerOwnerInfo : public TowerOwnerInfoComponent {
public:
    // Set by the template.
    Platform::Ui::Label* currentGradeLabel = nullptr;
    Platform::Ui::Label* totalXpEarnedLabel = nullptr;
    Platform::Ui::Label* currentStreakLabel = nullptr;
    Platform::Ui::RectTransform* layoutRoot = nullptr;

    void Repaint(std::shared_ptr<StandaloneTowerPlayer> player);

    const std::shared_ptr<StandaloneTowerPlayer>& DataContext() const { return _dataContext; }
    Platform::Ui::Canvas* OwnCanvas() const { return _canvas; }

protected:
    void OnConstruct() override;
    void UpdatePositionInternal() override;
    void OnPostRepaint() override;
    Platform::Async::Task<void> OnGameSettingChanged(
        std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args,
        Platform::Async::CancellationToken cancellationToken) override;

private:
    void ApplyWorldUIVisibility();

    std::shared_ptr<StandaloneTowerPlayer> _dataContext;
    std::shared_ptr<const Game::UI::UIConfig> _uiConfig;
    std::shared_ptr<const Game::UI::LocalizationDatabase> _localizationDatabase;
    Platform::Ui::Canvas* _canvas = nullptr;
};

}  // namespace Game::Tower
