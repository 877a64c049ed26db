#pragma once

namespace Runtime::GameLoad {

enum class UpdateCheckResult { NewerVersionAvailable = 0, UpToDate = 1 };

}  // namespace Runtime::GameLoad
