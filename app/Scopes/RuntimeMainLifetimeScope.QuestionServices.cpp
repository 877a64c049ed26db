#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/SceneRegistrations.h"
#include "Platform/Engine/GameObject.h"
#include "app/ContentAsset.h"
#include "app/GameContent.h"
#include "game/questions/Answers/McqGeneratedContentService.h"
#include "game/questions/Answers/McqTowerService.h"
#include "game/questions/Cache/McqContentCacheService.h"
#include "game/questions/Chests/McqChestRandomSpawnService.h"
#include "game/questions/Chests/TreasureChestsContent.h"
#include "game/questions/Database/McqDatabaseService.h"
#include "game/questions/Reports/McqReportReasonValidator.h"
#include "game/questions/Sessions/McqGameplayService.h"
#include "game/questions/api/MCQConfig.h"
#include "game/questions/api/MCQLocalizationDatabase.h"
#include "game/questions/api/MCQQuerySet.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/questions/api/TreasureChestMcqConfig.h"
#include "game/world/Interactions/InputInteractionEventPublisher.h"
#include "game/world/api/Interactions/BasicInteractableWorldElement.h"

namespace App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureQuestionServices(ContainerBuilder& builder) {
    using namespace Game::Questions;
    // The module's assets; a missing or malformed one stops the start-up, naming it.
    const auto directory = Content->Directory;
    builder.RegisterInstance(LoadContentAsset<MCQConfig>(directory / "config" / "MCQConfig.json"));
    // The chest kinds name their templates; a chest answers the pointer as a world element.
    auto chests = LoadContentAsset<TreasureChestMcqConfig>(directory / "config" / "TreasureChestMcqConfig.json");
    TreasureChestsContent::BindTemplates(*chests, [](Platform::Engine::GameObject& chest) {
        chest.AddComponent<Game::World::BasicInteractableWorldElement>();
        chest.AddComponent<Game::World::InputInteractionEventPublisher>();
    });
    builder.RegisterInstance(chests);
    builder.RegisterInstance(LoadContentAsset<MCQQuerySet>(directory / "config" / "MCQQuerySet.json"));
    builder.RegisterInstance(
        LoadContentAsset<MCQLocalizationDatabase>(directory / "localization" / "MCQLocalizationDatabase.json"));
    // The module's brokers, each with its synchronous and asynchronous channel.
    Platform::Bus::RegisterMessageBroker<McqChoiceSelectEventArgs>(builder, MessageBusOptions());
    Platform::Bus::RegisterMessageBroker<LevelMasteredEventArgs>(builder, MessageBusOptions());
    Platform::Bus::RegisterMessageBroker<McqPhaseChangeEventArgs>(builder, MessageBusOptions());
    Platform::Bus::RegisterMessageBroker<McqReportEventArgs>(builder, MessageBusOptions());
    Platform::Bus::RegisterMessageBroker<McqRewardsEarnedEventArgs>(builder, MessageBusOptions());
    Platform::Bus::RegisterMessageBroker<ChestClaimedEventArgs>(builder, MessageBusOptions());
    Platform::Bus::RegisterMessageBroker<MCQItemAnswersChangedEventArgs>(builder, MessageBusOptions());
    Platform::Bus::RegisterMessageBroker<McqLevelChangeEventArgs>(builder, MessageBusOptions());
    Platform::Bus::RegisterMessageBroker<McqLearningSessionEventArgs>(builder, MessageBusOptions());
    builder.Register<McqDatabaseService>(Lifetime::Singleton).As<IMcqDatabaseService>();
    // Made at build: the first Ready of the own tower starts its pre-fetch.
    builder.RegisterEntryPoint<McqContentCacheService>().As<IMcqContentCacheService>();
    builder.Register<McqGeneratedContentService>(Lifetime::Singleton).As<IMcqGeneratedContentService>();
    builder.Register<McqTowerService>(Lifetime::Singleton).As<IMcqTowerService>();
    // A fresh one for each report form.
    builder.Register<McqReportReasonValidator>(Lifetime::Transient);
    // The chest spawner of the world scene: found when first asked, after that scene loaded.
    Platform::Di::RegisterComponentInHierarchy<McqChestRandomSpawnService>(builder, true).As<IMcqChestSpawnService>();
    // Made at build, so that it hears the first GameReady.
    builder.RegisterEntryPoint<McqGameplayService>();
}

}  // namespace App
