/*
 * Checks two things about the world services: that the config file in the source tree carries the
 * same limits as the struct's defaults, and that the module's install leaves a container that can
 * hand out the events and services the tests ask for. The first test only parses and compares. The
 * second follows a fixed order: bus and brokers, fakes, scene objects, Install, Build, and only
 * then resolving. It compares pointers as well as types, so a second instance of a shared service
 * fails the test too.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/multiplayer/Avatar/ServerAvatarHandItemOwnership.h"
#include "game/multiplayer/Gameplay/ServerCurrencyChangeService.h"
#include "game/multiplayer/Gameplay/ServerPlayerMetadataProvider.h"
#include "game/multiplayer/Session/MultiplayerModuleLifetimeScope.h"
#include "game/multiplayer/api/BooleanChangeEventArgs.h"
#include "game/multiplayer/api/GameServerInfo.h"
#include "game/multiplayer/api/NetworkPlayerDataSentEventArgs.h"
#include "game/multiplayer/api/WorldServicesConfig.h"
#include "game/platformdata/api/testing/FakeStoreDatabase.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"
#include "game/world/api/testing/FakeWorldGridService.h"

namespace Game::Multiplayer {
namespace {

// The limits live in two places, the JSON asset and the member initialisers of
// WorldServicesConfig. Changing one without the other fails here, field by field; a new limit
// needs its own line to be covered.
TEST(WorldServicesConfigTest, TheShippedLimitsAreTheDefaults) {
    auto shipped = Base::Serialization::ConfigAssetLoader::Parse<WorldServicesConfig>(
        Platform::Testing::ReadSourceFile("content/config/WorldServicesConfig.json"), "shipped");
    // ASSERT ends the test here, so Value() below is read only after a successful parse.
    ASSERT_TRUE(shipped) << shipped.Error();
    const WorldServicesConfig defaults;
    EXPECT_EQ(shipped.Value().MaxDiamondChangePerRequest, defaults.MaxDiamondChangePerRequest);
    EXPECT_EQ(shipped.Value().MaxPendingCurrencyChanges, defaults.MaxPendingCurrencyChanges);
    EXPECT_EQ(shipped.Value().MaxCurrencyRequestBytes, defaults.MaxCurrencyRequestBytes);
    EXPECT_EQ(shipped.Value().MaxRememberedTransactions, defaults.MaxRememberedTransactions);
    EXPECT_EQ(shipped.Value().CurrencyCallAttempts, defaults.CurrencyCallAttempts);
    EXPECT_EQ(shipped.Value().CurrencyCallTimeoutSeconds, defaults.CurrencyCallTimeoutSeconds);
    EXPECT_EQ(shipped.Value().CurrencyRetryDelaySeconds, defaults.CurrencyRetryDelaySeconds);
}

TEST(WorldServicesInstallTest, TheModuleInstallsTheWorldServicesEventsCurrencyChangeAndMetadataProvider) {
    Platform::Testing::SteppedEngine engine;
    Platform::Di::ContainerBuilder builder;
    const auto bus = Platform::Bus::RegisterMessageBus(builder);
    // The world area's events, registered at the root.
    Platform::Bus::RegisterMessageBroker<Game::World::PlayerInfoUpdateEventArgs>(builder, bus);
    Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
    Platform::Bus::RegisterMessageBroker<Game::World::PlayerMetadataListUpdateEventArgs>(builder, bus);
    // Each fake is registered under its interface, because the installed services ask for the
    // interface and not for the concrete type.
    builder.RegisterInstance(std::make_shared<Game::PlatformData::Testing::FakeStoreDatabase>())
        .As<Game::PlatformData::IDatabaseService>();
    builder.RegisterInstance(std::make_shared<Game::World::Testing::FakeWorldGridService>())
        .As<Game::World::IWorldGridService>();
    // The scene has to be registered under its name before LoadScene can find it; the empty
    // callback leaves it without objects, so the two created below are all it starts with.
    engine.Get().Scenes().RegisterScene("Multiplayer", [](Platform::Engine::Scene&) {});
    auto& scene = engine.Get().Scenes().LoadScene("Multiplayer");
    // The provider is created before Install, since the container is expected to hand out this
    // very component and not one of its own making.
    auto* provider = scene.CreateGameObject("World services").AddComponent<ServerPlayerMetadataProvider>();
    auto& scope = *scene.CreateGameObject("Multiplayer").AddComponent<MultiplayerModuleLifetimeScope>();
    // Kept in the scope by shared pointer, so that the test can check below that the container
    // returns the same object and not a copy.
    scope.worldServicesConfig = std::make_shared<WorldServicesConfig>();
    scope.Install(builder, bus);
    auto container = builder.Build();

    // TryResolve reports a missing registration as null, so each absent broker shows up as its own
    // failed expectation.
    EXPECT_NE(container->TryResolve<Platform::Bus::IPublisher<NetworkPlayerDataSentEventArgs>>(), nullptr);
    EXPECT_NE(container->TryResolve<Platform::Bus::IPublisher<ServerInfoChangeEventArgs>>(), nullptr);
    EXPECT_NE(container->TryResolve<Platform::Bus::IPublisher<BooleanChangeRequestEventArgs>>(), nullptr);
    EXPECT_NE(container->TryResolve<Platform::Bus::ISubscriber<BooleanChangeEventArgs>>(), nullptr);
    EXPECT_EQ(container->Resolve<WorldServicesConfig>(), scope.worldServicesConfig);
    const auto currency = container->Resolve<Game::Economy::IAdminCurrencyChangeService>();
    // The interface must be backed by the server's implementation; the cast gives null for any
    // other class.
    EXPECT_NE(std::dynamic_pointer_cast<ServerCurrencyChangeService>(currency), nullptr);
    // Resolving twice must give the same object, so that all users of the service share its state.
    EXPECT_EQ(currency, container->Resolve<Game::Economy::IAdminCurrencyChangeService>());
    EXPECT_EQ(container->Resolve<IGlobalPlayerMetadataProvider>().get(), provider);
    EXPECT_TRUE(provider->Initialized());
    // The avatar's reskin asks the server's hand-item ownership, the one the looks' syncer tells.
    const auto handItems = container->Resolve<Game::Avatar::IAvatarHandItemOwnership>();
    EXPECT_EQ(dynamic_cast<ServerAvatarHandItemOwnership*>(handItems.get()),
              container->Resolve<ServerAvatarHandItemOwnership>().get());
    // The comparison above would also hold for two null pointers, so this check rules that case
    // out.
    EXPECT_NE(handItems, nullptr);
    EXPECT_FALSE(handItems->DecidesHandItems()) << "no session yet";
    container->Dispose();
}

}  // namespace
}  // namespace Game::Multiplayer
