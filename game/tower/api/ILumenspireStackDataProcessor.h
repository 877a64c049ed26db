#pragma once

#include "game/platformdata/api/LumenspireStack.h"

namespace Game::Tower {

// The tower's processing of a downloaded stack (its completed-daily-block flag); running
// it again on the same stack changes nothing more.
class ILumenspireStackDataProcessor {
public:
    virtual ~ILumenspireStackDataProcessor() = default;

    virtual void PostProcessStack(Game::PlatformData::LumenspireStack& stack) = 0;
};

}  // namespace Game::Tower
