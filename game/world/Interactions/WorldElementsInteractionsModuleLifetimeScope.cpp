/*
 * Registers the message brokers, the element registry and, if still absent, the input wrapper with
 * the container. Install passes on the bus options it is given; Configure can also be called
 * without them and then registers the bus itself, before the brokers that need its options.
 */
#include "game/world/Interactions/WorldElementsInteractionsModuleLifetimeScope.h"

#include <memory>
#include <typeindex>

#include "Platform/Bus/BusRegistration.h"
#include "game/input/api/InputManager.h"
#include "game/input/api/KorvoInput.h"
#include "game/world/Interactions/InteractableWorldElementsFactory.h"
#include "game/world/api/Interactions/InteractionEventArgs.h"

namespace Game::World {

void WorldElementsInteractionsModuleLifetimeScope::Install(Platform::Di::ContainerBuilder& builder,
                                                           const Platform::Bus::MessageBusOptions& options) {
    Configure(builder, options);
}

void WorldElementsInteractionsModuleLifetimeScope::Configure(Platform::Di::ContainerBuilder& builder,
                                                             std::optional<Platform::Bus::MessageBusOptions> options) {
    if (!options) options = Platform::Bus::RegisterMessageBus(builder);
    Platform::Bus::RegisterMessageBroker<WorldElementInputInteractionEventArgs>(builder, *options);
    Platform::Bus::RegisterMessageBroker<InteractableFeedbackEventArgs>(builder, *options);
    builder.Register<InteractableWorldElementsFactory>(Platform::Di::Lifetime::Singleton)
        .As<IInteractableWorldElementsFactory>();
    // An earlier registration stays the one in use. The order matters: only what was registered
    // before this check is seen by it.
    if (!builder.IsRegistered(std::type_index(typeid(Game::Input::KorvoInput)))) {
        // The wrapper lives inside the input manager: the pointer shares the manager's life.
        builder.RegisterFactory<Game::Input::KorvoInput>([](Platform::Di::IObjectResolver& resolver) {
            std::shared_ptr<Game::Input::InputManager> manager = resolver.Resolve<Game::Input::InputManager>();
            // The aliasing constructor shares the manager's reference count while pointing at its
            // member, so holding the wrapper keeps the manager alive and letting go never deletes
            // the member by itself.
            return std::shared_ptr<Game::Input::KorvoInput>(manager, &manager->KorvoInput());
        });
    }
}

}  // namespace Game::World
