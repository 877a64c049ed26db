#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "core/Experimental/ExperimentalFeaturesManager.h"
#include "core/GameLoad/GameManager.h"
#include "core/GameLoad/GameStateContainer.h"
#include "core/Settings/GameSettings.h"

namespace Runtime::App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureStateServices(ContainerBuilder& builder) {
    builder.Register<Runtime::Experimental::ExperimentalFeaturesManager>(Lifetime::Singleton)
        .As<Runtime::Experimental::IExperimentalFeatureManager>();
    builder.Register<Runtime::Settings::GameSettings>(Lifetime::Singleton).As<Runtime::Settings::IGameSettings>();
    builder.Register<Runtime::GameLoad::GameStateContainer>(Lifetime::Singleton).As<Runtime::GameLoad::IStateContainer>();
    Runtime::GameLoad::GameManager::RegisterWhenComplete(builder);
}

}  // namespace Runtime::App
