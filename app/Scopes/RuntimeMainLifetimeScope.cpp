#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Log/Debug.h"
#include "backend/GraphQl/GraphQlClient.h"
#include "backend/GraphQl/GraphQlHttpClient.h"
#include "contracts/Auth/AuthServiceEventArgs.h"
#include "contracts/Auth/GameAuthStateChangeEventArgs.h"
#include "contracts/Auth/SignUpEventArgs.h"
#include "contracts/Tower/TowerStatusChangedEventArgs.h"
#include "core/Events/AbilityStartAttributeBlockedEventArgs.h"
#include "core/Events/AbilityUsedEventArgs.h"
#include "core/Events/AttributeChangeEventArgs.h"
#include "core/Events/CurrencyRemoteChangeEventArgs.h"
#include "core/Events/EntityPreSpawnEventArgs.h"
#include "core/Events/EntitySpawnEventArgs.h"
#include "core/Events/GameEnvironmentInitializedEventArgs.h"
#include "core/Events/PlayerInfoUpdateEventArgs.h"
#include "core/Events/PlayerLeavingBaseEventArgs.h"
#include "core/Events/PlayerMetadataListUpdateEventArgs.h"
#include "core/Events/PlayerStatusChangeRequestEventArgs.h"
#include "core/Events/PlayerStatusChangedEventArgs.h"
#include "core/Events/RequestCharacterAttributeRefillEventArgs.h"
#include "core/Events/RewardEventArgs.h"
#include "core/Events/StandaloneTowerEventArgs.h"
#include "core/Events/TowerBaseReadyEventArgs.h"
#include "core/Events/TowerSearchEventArgs.h"
#include "core/GameLoad/GameLoadStateChangeEventArgs.h"
#include "core/GameLoad/GameManager.h"
#include "core/GameLoad/GameStateContainer.h"
#include "core/GameLoad/RestartGameWithStudentRequestEventArgs.h"
#include "core/GameLoad/GameLoadingContextService.h"
#include "core/Requests/BaseAsyncAllRequestsHandler.h"
#include "core/GameLoad/GameLoadPrepareRequestInput.h"
#include "core/GameLoad/GameLoadPrepareRequestOutput.h"
#include "core/GameLoad/PrepareLocalPlayerRequestInput.h"
#include "core/GameLoad/PrepareLocalPlayerRequestOutput.h"
#include "core/Settings/GameSettingChangedEventArgs.h"
#include "core/Settings/GameSettings.h"

namespace Runtime::App {

using Platform::Bus::RegisterMessageBroker;
using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::OnPostBuild(Platform::Di::IObjectResolver& resolver) {
    BaseLifetimeScope::OnPostBuild(resolver);
    // The run's log handler gets the resolver only now: before the build, the server
    // variant cannot listen for the environment name.
    if (Loggers) Loggers->Logger()->Construct(resolver);
}

void RuntimeMainLifetimeScope::ConfigureCloudServices(ContainerBuilder& builder,
                                                      const Platform::Bus::MessageBusOptions& options) {
    builder.RegisterInstance(HttpClient).As<Platform::Http::IHttpClient>();
    builder.Register<Runtime::Backend::GraphQlHttpClient>(Lifetime::Singleton).As<Runtime::Backend::IGraphQlHttpClient>();
    builder.Register<Runtime::Backend::GraphQlClient>(Lifetime::Singleton).As<Runtime::Backend::IGraphQlClient>();
    RegisterMessageBroker<Runtime::Auth::AuthServiceEventArgs>(builder, options);
}

void RuntimeMainLifetimeScope::ConfigureMessageBrokers(ContainerBuilder& builder,
                                                       const Platform::Bus::MessageBusOptions& options) {
    // In the fixed order of the shared event types; the types of subsystems not built yet
    // join at their place when they arrive.
    RegisterMessageBroker<Runtime::Tower::TowerStatusChangedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Settings::GameSettingChangedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::GameLoad::GameLoadStateChangeEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::StandaloneTowerEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Auth::GameAuthStateChangeEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Auth::SignUpEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::TowerSearchEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::CurrencyRemoteChangeEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::PlayerLeavingBaseEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::PlayerStatusChangeRequestEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::PlayerStatusChangedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::RewardEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::AttributeChangeEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::RequestCharacterAttributeRefillEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::EntityPreSpawnEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::EntitySpawnEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::TowerBaseReadyEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::AbilityUsedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::AbilityStartAttributeBlockedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::GameEnvironmentInitializedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::GameLoad::RestartGameWithStudentRequestEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::PlayerInfoUpdateEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::GameLoad::CompleteProfileRequestedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::PlayerMetadataListUpdateEventArgs>(builder, options);
}

void RuntimeMainLifetimeScope::ConfigureConfigServices(ContainerBuilder& builder) {
    builder.RegisterInstance(Content->GameSettingsInitialConfig);
    builder.RegisterInstance(Content->CloudConfig);
    builder.RegisterInstance(Content->GameConfig);
    builder.RegisterInstance(Content->CursorConfig);
    builder.RegisterInstance(Content->LocalizationDatabase);
    builder.RegisterInstance(Content->StudentsConfig);
    builder.RegisterInstance(Content->SignUpConfig);
    builder.RegisterInstance(Content->UsernameConfig);
    builder.RegisterInstance(Content->AppUpdateConfig);
    builder.RegisterInstance(Content->GameScenesConfig);
    builder.RegisterInstance(Content->GameLoadConfig);
}

void RuntimeMainLifetimeScope::ConfigureStateServices(ContainerBuilder& builder) {
    builder.Register<Runtime::Settings::GameSettings>(Lifetime::Singleton).As<Runtime::Settings::IGameSettings>();
    builder.Register<Runtime::GameLoad::GameStateContainer>(Lifetime::Singleton).As<Runtime::GameLoad::IStateContainer>();
    Runtime::GameLoad::GameManager::RegisterWhenComplete(builder);
}

void RuntimeMainLifetimeScope::ConfigureSceneServices(ContainerBuilder& builder) {
    using namespace Runtime::Requests;
    builder
        .Register<BaseAsyncAllRequestsHandler<PrepareLocalPlayerRequestInput, PrepareLocalPlayerRequestOutput>>(
            Lifetime::Singleton)
        .As<IRegisterableAsyncAllRequestsHandler<PrepareLocalPlayerRequestInput, PrepareLocalPlayerRequestOutput>>();
    builder.Register<BaseAsyncAllRequestsHandler<GameLoadPrepareRequestInput, GameLoadPrepareRequestOutput>>(
               Lifetime::Singleton)
        .As<IRegisterableAsyncAllRequestsHandler<GameLoadPrepareRequestInput, GameLoadPrepareRequestOutput>>();
}

void RuntimeMainLifetimeScope::ConfigureGameplayServices(ContainerBuilder& builder) {
    builder.Register<Runtime::GameLoad::GameLoadingContextService>(Lifetime::Singleton)
        .As<Runtime::GameLoad::IGameLoadingContextService>();
}

void RuntimeMainLifetimeScope::ConfigureLogging(ContainerBuilder& builder) {
    BaseLifetimeScope::ConfigureLogging(builder);
    if (SentryRuntimeConfiguration) builder.RegisterInstance(SentryRuntimeConfiguration);
    builder.RegisterInstance(Content->SentryOptions);
}

void RuntimeMainLifetimeScope::ConfigureUserExperienceServices(ContainerBuilder&,
                                                               const Platform::Bus::MessageBusOptions&) {}

}  // namespace Runtime::App
