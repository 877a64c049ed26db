/*
 * Builds the root container in one pass: Build hands a fresh builder to Configure, which runs the
 * group hooks and then the module scopes, turns the builder into the container and calls
 * OnPostBuild. The bus options are stored first because later hooks and the module scopes receive
 * them. OnDestroy disposes the container but keeps the pointer, so IsBuilt stays true and a
 * further Build throws.
 */
#include "game/startup/api/Startup/BaseLifetimeScope.h"

#include <algorithm>
#include <stdexcept>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Log/Debug.h"
#include "game/startup/api/Startup/ModuleLifetimeScope.h"

namespace Game::Startup {

void BaseLifetimeScope::Build() {
    if (_container) throw std::logic_error("The lifetime scope is already built");
    Platform::Di::ContainerBuilder builder;
    Configure(builder);
    // Assigned only after Configure has returned, so an exception thrown there leaves the scope
    // unbuilt, while OnPostBuild already sees IsBuilt() as true.
    _container = builder.Build();
    OnPostBuild(*_container);
}

void BaseLifetimeScope::OnDestroy() {
    if (_container) _container->Dispose();
}

void BaseLifetimeScope::OnPostBuild(Platform::Di::IObjectResolver&) {}

void BaseLifetimeScope::Configure(Platform::Di::ContainerBuilder& builder) {
    _messageBusOptions = Platform::Bus::RegisterMessageBus(builder);
    ConfigureCloudServices(builder, _messageBusOptions);
    ConfigureMessageBrokers(builder, _messageBusOptions);
    ConfigureConfigServices(builder);
    ConfigureStateServices(builder);
    ConfigureSceneServices(builder);
    ConfigureGameplayServices(builder);
    ConfigureDataServices(builder);
    ConfigureInputServices(builder);
    ConfigureLogging(builder);
    ConfigureUserExperienceServices(builder, _messageBusOptions);
    ConfigureUIServices(builder, _messageBusOptions);
    InstallModuleScopes(builder);
}

void BaseLifetimeScope::ConfigureLogging(Platform::Di::ContainerBuilder& builder) {
    // An exception escaping an entry point goes to the engine's exception log, which the
    // game's log handler turns into an error report.
    builder.RegisterEntryPointExceptionHandler(
        [](std::exception_ptr exception) { Platform::Log::Debug::LogException(exception); });
}

void BaseLifetimeScope::InstallModuleScopes(Platform::Di::ContainerBuilder& builder) {
    auto& scenes = Platform::Engine::Engine::Current().Scenes();
    std::vector<ModuleLifetimeScope*> found = scenes.FindObjectsOfType<ModuleLifetimeScope>(false);
    std::vector<ModuleLifetimeScope*> installed;
    for (ModuleLifetimeScope* scope : found) {
        // A scope met twice is installed once, since a second Install would run its registrations
        // against the same builder again.
        if (std::find(installed.begin(), installed.end(), scope) != installed.end()) continue;
        Platform::Engine::Scene* scene = scope->GetGameObject().GetScene();
        if (!scene || !scene->IsValid() || !scene->IsLoaded()) continue;
        installed.push_back(scope);
        scope->Install(builder, _messageBusOptions);
    }
}

}  // namespace Game::Startup
