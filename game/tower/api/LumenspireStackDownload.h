#pragma once

#include <memory>
#include <optional>

#include "game/platformdata/api/GetLumenspireStackQueryData.h"
#include "base/results/APIResponse.h"

namespace Runtime::Tower {

// What a stack download gives: the stack query's response, none when the platform answered
// without a stack, and whether the stack differs from the one the checksum named.
struct LumenspireStackDownload {
    std::optional<Runtime::Backend::APIResponse<std::shared_ptr<Runtime::Records::GetLumenspireStackQueryData>>>
        Response;
    bool Changed = false;
};

}  // namespace Runtime::Tower
