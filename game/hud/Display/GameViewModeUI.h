#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/startup/api/StartupEnums.h"
#include "game/ui/api/Forms/SwitchToggle.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/Tooltips/UITooltipListener.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Hud {

// The switch between the tower view and the roaming view, with a tooltip naming the
// other view. The switch follows the setting; turning it asks the settings for the mode.
class GameViewModeUI : public Game::World::CompositeSubscriberComponent {
public:
    Platform::Engine::ObjectHandle<Game::UI::SwitchToggle> viewSwitchToggle;
    Platform::Engine::ObjectHandle<Game::UI::UITooltipListener> gameViewModeTooltipItem;
    Game::Startup::GameViewMode viewToggleOnValue = Game::Startup::GameViewMode::Roaming;
    Game::Startup::GameViewMode viewToggleOffValue = Game::Startup::GameViewMode::Tower;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    std::string TooltipText(Game::Startup::GameViewMode mode) const;
    void SyncSwitch();
    void OnSwitchChanged(bool isOn);

    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    std::shared_ptr<const Game::UI::LocalizationDatabase> _localization;
    std::shared_ptr<Game::UI::ITooltip> _tooltip;
    Platform::Ui::UIEvent<bool>::ListenerId _switchListener = 0;
};

}  // namespace Game::Hud
