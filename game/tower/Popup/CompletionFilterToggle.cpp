/*
 * Keeps one toggle and the completed-blocks filter setting in step, both ways. Turning the toggle
 * on stores its mode, while a change of the setting updates the toggle without notification, so
 * the two directions cannot feed each other in a loop. Painting may happen before the settings are
 * there and is repeated on construction.
 */
#include "game/tower/Popup/CompletionFilterToggle.h"

#include "Platform/Ui/Label.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/ToggleGroup.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"

namespace Game::Tower {

using Game::Startup::CompletedBlocksFilterMode;

std::string_view CompletionFilterToggle::DisplayName(CompletedBlocksFilterMode mode) {
    switch (mode) {
        case CompletedBlocksFilterMode::None:
            return "None";
        case CompletedBlocksFilterMode::AllTime:
            return "All Time";
        case CompletedBlocksFilterMode::LastYear:
            return "Year";
        case CompletedBlocksFilterMode::LastQuarter:
            return "Quarter";
        case CompletedBlocksFilterMode::LastMonth:
            return "Month";
        case CompletedBlocksFilterMode::LastWeek:
            return "Week";
    }
    // Reached only by a value outside the enumerators, which gives an empty view. The other
    // returns refer to literals, which live as long as the program.
    return {};
}

void CompletionFilterToggle::OnConstruct() {
    SubscriberComponentWithSettings::OnConstruct();
    if (!toggle) return;
    // Content may paint the toggle before the settings are known: it is painted again.
    Repaint(_mode, toggle->GetGroup());
    // The toggle that got the listener is remembered apart from the public field, so OnDestroy
    // removes the listener from that same toggle even if the field has changed.
    _listenedToggle = toggle;
    _toggleListener = toggle->GetOnValueChanged().AddListener([this](bool isOn) { OnToggleChanged(isOn); });
}

void CompletionFilterToggle::Repaint(CompletedBlocksFilterMode mode, Platform::Ui::ToggleGroup* toggleGroup) {
    _mode = mode;
    if (toggle) {
        toggle->SetGroup(toggleGroup);
        // This only ever turns the toggle on; OnGameSettingChanged also turns it off, as for the
        // Week toggle when the setting becomes LastMonth.
        if (GameSettings() && GameSettings()->CompletedBlocksFilterMode() == mode) SetSelectedWithoutNotify();
    }
    if (label) label->SetText(std::string(DisplayName(mode)));
}

void CompletionFilterToggle::SetSelectedWithoutNotify() {
    if (toggle) toggle->SetIsOnWithoutNotify(true);
}

void CompletionFilterToggle::OnToggleChanged(bool isOn) {
    // Turning off is the group's doing when another toggle turns on: that one sets the mode.
    if (!isOn || !GameSettings()) return;
    Platform::Async::Forget(GameSettings()->SetCompletedBlocksFilterMode(_mode));
}

Platform::Async::Task<void> CompletionFilterToggle::OnGameSettingChanged(
    std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args, Platform::Async::CancellationToken) {
    if (args && args->ChangedSetting() == Game::Startup::GameSetting::CompletedBlocksFilterMode && toggle &&
        GameSettings()) {
        toggle->SetIsOnWithoutNotify(GameSettings()->CompletedBlocksFilterMode() == _mode);
    }
    return Platform::Async::CompletedTask();
}

void CompletionFilterToggle::OnDestroy() {
    // Null when the toggle was destroyed first or no listener was ever added.
    if (Platform::Ui::Toggle* listened = _listenedToggle.Get())
        listened->GetOnValueChanged().RemoveListener(_toggleListener);
    SubscriberComponentWithSettings::OnDestroy();
}

}  // namespace Game::Tower
