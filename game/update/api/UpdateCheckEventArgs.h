#pragma once

#include "game/startup/api/GameLoad/UpdateCheckResult.h"

namespace Runtime::Update {

// The outcome of the update check, published asynchronously (and awaited) once it is
// known; the update popup listens to it.
class UpdateCheckEventArgs {
public:
    explicit UpdateCheckEventArgs(Runtime::GameLoad::UpdateCheckResult result) : UpdateCheckResult(result) {}

    const Runtime::GameLoad::UpdateCheckResult UpdateCheckResult;
};

}  // namespace Runtime::Update
