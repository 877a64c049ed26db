#pragma once

#include "game/startup/api/Settings/GameSetting.h"

namespace Game::Startup {

// One effective change of one setting. It carries no value on purpose: listeners read
// the current value from IGameSettings, so a listener that runs late never acts on a
// value that has since been replaced.
class GameSettingChangedEventArgs {
public:
    explicit GameSettingChangedEventArgs(GameSetting changedSetting) : _changedSetting(changedSetting) {}

    GameSetting ChangedSetting() const { return _changedSetting; }

private:
    GameSetting _changedSetting;
};

}  // namespace Game::Startup
