#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "Platform/Di/SceneRegistrations.h"
#include "contracts/Presentation/INotificationService.h"
#include "presentation/Hud/UINotificationService.h"

namespace Runtime::App {

using Platform::Di::ContainerBuilder;

void RuntimeMainLifetimeScope::ConfigureUserExperienceServices(ContainerBuilder& builder,
                                                               const Platform::Bus::MessageBusOptions&) {
    // The one notification service lives on the UI scene's canvas.
    Platform::Di::RegisterComponentInHierarchy<Runtime::Hud::UINotificationService>(builder, true)
        .As<Runtime::Presentation::INotificationService>();
}

}  // namespace Runtime::App
