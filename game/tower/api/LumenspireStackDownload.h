#pragma once

#include <memory>
#include <optional>

#include "base/results/APIResponse.h"
#include "game/platformdata/api/GetLumenspireStack.h"

namespace Game::Tower {

// What a stack download gives: the stack query's response, none when the platform answered
// without a stack, and whether the stack differs from the one the checksum named.
struct LumenspireStackDownload {
    std::optional<Base::Results::APIResponse<std::shared_ptr<Game::PlatformData::GetLumenspireStackQueryData>>>
        Response;
    bool Changed = false;
};

}  // namespace Game::Tower
