#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/input/Character/RoamingCharacterInputSystem.h"
#include "game/logs/LoggerFactory.h"
#include "game/startup/Lifecycle/IApplicationLifecycleService.h"

namespace App {

void RuntimeMainLifetimeScope::OnPostBuild(Platform::Di::IObjectResolver& resolver) {
    BaseLifetimeScope::OnPostBuild(resolver);
    // The run's log handler gets the resolver only now: before the build, the server
    // variant cannot listen for the environment name.
    if (Loggers) Loggers->Logger()->Construct(resolver);
    // The lifecycle component turns the engine's call-backs into events once it is injected,
    // and a scene component is injected when first resolved.
    resolver.TryResolve<Game::Startup::IApplicationLifecycleService>();
    // The character's input source becomes the on-screen controls' player input.
    resolver.TryResolve<Game::Input::RoamingCharacterInputSystem>();
}

}  // namespace App
