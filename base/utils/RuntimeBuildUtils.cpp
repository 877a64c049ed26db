#include "base/utils/RuntimeBuildUtils.h"

#include "Platform/Engine/Application.h"

namespace Runtime::Utils {

bool RuntimeBuildUtils::IsServerBuild() {
    return Platform::Engine::Application::IsBatchMode();
}

}  // namespace Runtime::Utils
