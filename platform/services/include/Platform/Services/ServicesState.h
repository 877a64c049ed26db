/*
 * Start-up progress as a scoped enum whose values ascend by stage.
 */
#pragma once

namespace Platform::Services {

enum class ServicesState { Uninitialized = 0, Initializing = 1, Initialized = 2 };

}  // namespace Platform::Services
