#pragma once

#include <string_view>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/UIEvent.h"
#include "game/startup/api/Settings/SubscriberComponentWithSettings.h"
#include "game/startup/api/StartupEnums.h"

namespace Game::Tower {

// A toggle bound to one value of the completed-blocks filter setting: turning it on sets
// the setting to its mode; a change of the setting turns it on exactly when the new value
// is its mode, without notification.
class CompletionFilterToggle : public Game::Startup::SubscriberComponentWithSettings {
public:
    // Content.
    Platform::Ui::Toggle* toggle = nullptr;
    Platform::Ui::Label* label = nullptr;

    // "All Time", "Year", "Quarter", "Month", "Week"; "None" for None.
    static std::string_view DisplayName(Game::Startup::CompletedBlocksFilterMode mode);

    // Joins the group, keeps the mode, turns on (without notification) when the mode is
    // the current setting, and shows the mode's name.
    void Repaint(Game::Startup::CompletedBlocksFilterMode mode, Platform::Ui::ToggleGroup* toggleGroup);
    void SetSelectedWithoutNotify();

    Game::Startup::CompletedBlocksFilterMode Mode() const { return _mode; }

protected:
    void OnConstruct() override;
    Platform::Async::Task<void> OnGameSettingChanged(
        std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args,
        Platform::Async::CancellationToken cancellationToken) override;
    void OnDestroy() override;

private:
    void OnToggleChanged(bool isOn);

    Game::Startup::CompletedBlocksFilterMode _mode = Game::Startup::CompletedBlocksFilterMode::None;
    Platform::Ui::UIEvent<bool>::ListenerId _toggleListener{};
    Platform::Engine::ObjectHandle<Platform::Ui::Toggle> _listenedToggle;
};

}  // namespace Game::Tower
