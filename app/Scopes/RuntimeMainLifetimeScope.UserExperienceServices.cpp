#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/update/ForceUpdateService.h"

namespace App {

using Platform::Di::ContainerBuilder;

void RuntimeMainLifetimeScope::ConfigureUserExperienceServices(ContainerBuilder& builder,
                                                               const Platform::Bus::MessageBusOptions&) {
    // The review, feedback, referral and sharing rows join at their places when the
    // engagement features arrive.
    builder.RegisterEntryPoint<Game::Update::ForceUpdateService>().As<Game::Startup::IAppUpdateService>();
}

}  // namespace App
