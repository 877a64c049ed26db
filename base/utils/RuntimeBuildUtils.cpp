/*
 * Asks the engine for batch mode on each call, keeping no state.
 */
#include "base/utils/RuntimeBuildUtils.h"

#include "Platform/Engine/Application.h"

namespace Base::Utils {

bool RuntimeBuildUtils::IsServerBuild() { return Platform::Engine::Application::IsBatchMode(); }

}  // namespace Base::Utils
