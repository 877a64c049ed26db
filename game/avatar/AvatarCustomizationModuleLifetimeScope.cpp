/*
 * Fills the container with what avatar customisation needs: the event broker, the service itself,
 * its replaceable helpers and the configuration. Install passes the scope's own configuration to
 * the static Configure, which does all the registering and can also be called without a scope
 * object.
 */
#include "game/avatar/AvatarCustomizationModuleLifetimeScope.h"

#include <typeindex>
#include <utility>

#include "Platform/Bus/BusRegistration.h"
#include "game/avatar/AvatarCustomizationService.h"
#include "game/avatar/BodyMesh/AvatarBodyMeshModifier.h"
#include "game/avatar/NewUserTasksRegistry.h"
#include "game/avatar/Reskin/AvatarAttachmentsReskinService.h"
#include "game/avatar/api/AvatarCustomizationEventArgs.h"

namespace Game::Avatar {

void AvatarCustomizationModuleLifetimeScope::Install(Platform::Di::ContainerBuilder& builder,
                                                     const Platform::Bus::MessageBusOptions& options) {
    Configure(builder, options, avatarCustomizationConfig);
}

void AvatarCustomizationModuleLifetimeScope::Configure(Platform::Di::ContainerBuilder& builder,
                                                       std::optional<Platform::Bus::MessageBusOptions> options,
                                                       std::shared_ptr<AvatarCustomizationConfig> config) {
    // This has to come first, because the broker registration below dereferences the options.
    if (!options) options = Platform::Bus::RegisterMessageBus(builder);
    Platform::Bus::RegisterMessageBroker<AvatarCustomizationStateChangeEventArgs>(builder, *options);
    builder.Register<AvatarCustomizationService>(Platform::Di::Lifetime::Singleton)
        .AsSelf()
        .As<IAvatarCustomizationService>();
    // One look service for the run; a scope that brings its own (a test's) keeps it.
    if (!builder.IsRegistered(std::type_index(typeid(IAvatarReskinService)))) {
        builder.Register<AvatarAttachmentsReskinService>(Platform::Di::Lifetime::Singleton)
            .AsSelf()
            .As<IAvatarReskinService>();
    }
    // The check sees only what is registered by now, so a replacement must be in the builder
    // before Configure runs.
    if (!builder.IsRegistered(std::type_index(typeid(INewUserTasksRegistry)))) {
        builder.Register<NewUserTasksRegistry>(Platform::Di::Lifetime::Singleton).As<INewUserTasksRegistry>();
    }
    if (!builder.IsRegistered(std::type_index(typeid(IAvatarBodyMeshModifierFactory)))) {
        builder.Register<AvatarBodyMeshModifierFactory>(Platform::Di::Lifetime::Singleton)
            .As<IAvatarBodyMeshModifierFactory>();
    }
    // The service resolves the configuration in its constructor, so a null one is replaced by a
    // default-constructed object instead of being left out.
    builder.RegisterInstance(config ? std::move(config) : std::make_shared<AvatarCustomizationConfig>());
}

}  // namespace Game::Avatar
