/*
 * Names the two outcomes of the check for a newer version.
 */
#pragma once

namespace Game::Startup {

enum class UpdateCheckResult { NewerVersionAvailable = 0, UpToDate = 1 };

}  // namespace Game::Startup
