#include "game/pets/Spawning/PetsModuleLifetimeScope.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/SceneRegistrations.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "game/multiplayer/api/Economy/IServerStudentEconomy.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/pets/ServerStudentPetCharges.h"
#include "game/pets/Spawning/PetFoodSpawnService.h"
#include "game/pets/Spawning/PetSpawnService.h"
#include "game/pets/api/PetEventArgs.h"

namespace Game::Pets {

namespace {

// The students of the running session's players: the last ready session's runner names
// each admitted player's student; a player it admitted without one, or no session, none.
class SessionStudents final : public Platform::Di::IDisposable {
public:
    explicit SessionStudents(Platform::Di::IObjectResolver& resolver) {
        const auto ready =
            resolver.TryResolve<Platform::Bus::ISubscriber<Game::Multiplayer::NetworkRunnerReadyEventArgs>>();
        if (!ready) return;
        _subscriptions.Add(ready->Subscribe(
            [this](const Game::Multiplayer::NetworkRunnerReadyEventArgs& args) { _runner = args.Handle(); }));
    }
    ~SessionStudents() override { Dispose(); }

    std::optional<std::string> StudentOf(Platform::Net::PlayerRef player) const {
        const Platform::Net::NetworkRunner* runner = _runner.Get();
        if (!runner) return std::nullopt;
        const auto identity = runner->GetPlayerIdentity(player);
        if (!identity || identity->StudentId.empty()) return std::nullopt;
        return identity->StudentId;
    }

    void Dispose() override {
        _subscriptions.Dispose();
        _runner = {};
    }

private:
    Platform::Net::NetworkRunnerHandle _runner;
    Platform::Bus::SubscriptionBag _subscriptions;
};

}  // namespace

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
    // The server's charges for taming and feeding, where the program has a server economy
    // (a shared world): every peer may hold them, only the state authority of a pet asks.
    // Single player has none, and so its pets spend the local player's own. Made at the
    // build, so that it hears the first ready session.
    builder.RegisterEntryPoint<SessionStudents>().AsSelf();
    builder.RegisterFactory<IPetServerCharges>(
        [](Platform::Di::IObjectResolver& resolver) -> std::shared_ptr<IPetServerCharges> {
            auto economy = resolver.TryResolve<Game::Multiplayer::IServerStudentEconomy>();
            if (!economy) return nullptr;
            std::shared_ptr<SessionStudents> students = resolver.Resolve<SessionStudents>();
            return std::make_shared<ServerStudentPetCharges>(
                std::move(economy),
                [students](Platform::Net::PlayerRef player) { return students->StudentOf(player); });
        },
        Platform::Di::Lifetime::Singleton);
    Platform::Di::RegisterComponentInHierarchy<PetSpawnService>(builder, false).AsSelf().As<IPetSpawnService>();
    Platform::Di::RegisterComponentInHierarchy<PetFoodSpawnService>(builder, false).AsSelf().As<IPetFoodSpawnService>();
}

}  // namespace Game::Pets
