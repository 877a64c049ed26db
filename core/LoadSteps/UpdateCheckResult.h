/*
 * Names the two outcomes of comparing the app's version.
 */
#pragma once

namespace Runtime::LoadSteps {

enum class UpdateCheckResult { NewerVersionAvailable = 0, UpToDate = 1 };

}  // namespace Runtime::LoadSteps
