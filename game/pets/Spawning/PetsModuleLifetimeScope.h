#pragma once

#include <memory>
#include <optional>

#include "Platform/Bus/MessageBusOptions.h"
#include "Platform/Di/ContainerBuilder.h"
#include "game/pets/Spawning/PetSpawnConfig.h"
#include "game/pets/api/PetLocalizationConfig.h"
#include "game/startup/api/Startup/ModuleLifetimeScope.h"

namespace Game::Pets {

// The pet module, in the World scene: the brokers of the pets' eating and taming
// announcements, the kinds and texts it references, the server's charges for taming and
// feeding (ServerStudentPetCharges, its students those the running session admitted) where
// the program has a server economy, and the spawn and food services found in the loaded
// scenes, one of each for the run.
class PetsModuleLifetimeScope final : public Game::Startup::ModuleLifetimeScope {
public:
    std::shared_ptr<PetSpawnConfig> petSpawnConfig;
    std::shared_ptr<PetLocalizationConfig> petLocalizationConfig;

    void Install(Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& options) override;

    // Without options the message bus is registered first and its options are used.
    static void Configure(Platform::Di::ContainerBuilder& builder,
                          std::optional<Platform::Bus::MessageBusOptions> options,
                          std::shared_ptr<PetSpawnConfig> spawnConfig,
                          std::shared_ptr<PetLocalizationConfig> localizationConfig);
};

}  // namespace Game::Pets
