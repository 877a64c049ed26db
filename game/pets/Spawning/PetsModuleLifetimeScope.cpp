#include "game/pets/Spawning/PetsModuleLifetimeScope.h"

#include <utility>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/SceneRegistrations.h"
#include "game/pets/Spawning/PetFoodSpawnService.h"
#include "game/pets/Spawning/PetSpawnService.h"
#include "game/pets/api/PetEventArgs.h"

namespace Game::Pets {

void PetsModuleLifetimeScope::Install(Platform::Di::ContainerBuilder& builder,
                                      const Platform::Bus::MessageBusOptions& options) {
    Configure(builder, options, petSpawnConfig, petLocalizationConfig);
}

void PetsModuleLifetimeScope::Configure(Platform::Di::ContainerBuilder& builder,
                                        std::optional<Platform::Bus::MessageBusOptions> options,
                                        std::shared_ptr<PetSpawnConfig> spawnConfig,
                                        std::shared_ptr<PetLocalizationConfig> localizationConfig) {
    if (!options) options = Platform::Bus::RegisterMessageBus(builder);
    Platform::Bus::RegisterMessageBroker<PetEatEventArgs>(builder, *options);
    Platform::Bus::RegisterMessageBroker<PetCapturedEventArgs>(builder, *options);
    builder.RegisterInstance(spawnConfig ? std::move(spawnConfig) : std::make_shared<PetSpawnConfig>());
    builder.RegisterInstance(localizationConfig ? std::move(localizationConfig)
                                                : std::make_shared<PetLocalizationConfig>());
    Platform::Di::RegisterComponentInHierarchy<PetSpawnService>(builder, false).AsSelf().As<IPetSpawnService>();
    Platform::Di::RegisterComponentInHierarchy<PetFoodSpawnService>(builder, false).AsSelf().As<IPetFoodSpawnService>();
}

}  // namespace Game::Pets
