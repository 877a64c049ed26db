/*
 * Puts a message bus, the interactions module and a fake player into one container on top of a
 * world scene, so that tests drive elements and read back what was published. Element makes an
 * injected object, PublisherOf reaches the component a test feeds with data from Pointer, and the
 * subscription made in the constructor turns published interactions into entries of Events. The
 * recording starts before a test can create its first element.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/EventData.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/world/Interactions/InputInteractionEventPublisher.h"
#include "game/world/Interactions/WorldElementsInteractionsModuleLifetimeScope.h"
#include "game/world/api/Interactions/BasicInteractableWorldElement.h"
#include "game/world/api/Interactions/InteractionEventArgs.h"
#include "game/world/tests/World/WorldTestObjects.h"

namespace Game::World::Testing {

// One interaction as a subscriber heard it.
struct Heard {
    WorldElementInputInteractionType Type;
    // The element itself and not a copy, so tests compare addresses. It is not owned and must not
    // be followed once its object is destroyed.
    IInteractableWorldElement* Element;
    Platform::Engine::Vector2 Position;
};

// A world scene with the interactions module's rows, a local character the test places,
// and a recorder of every published interaction. `Extra` lets a fixture add rows before
// the container is built.
class InteractionsWorld : public WorldScene {
public:
    using Extra = std::function<void(Platform::Di::ContainerBuilder&, const Platform::Bus::MessageBusOptions&)>;

    explicit InteractionsWorld(const Extra& extra = {}) {
        Platform::Di::ContainerBuilder builder;
        const auto options = Platform::Bus::RegisterMessageBus(builder);
        // The container gets the same fake that the fixture holds, so a character placed later is
        // seen by code that has already been resolved.
        builder.RegisterInstance(Player).As<Game::Character::IRoamingPlayer>();
        // The default is an empty function, and calling one throws std::bad_function_call.
        if (extra) extra(builder, options);
        WorldElementsInteractionsModuleLifetimeScope::Configure(builder, options);
        Container = builder.Build();
        Publisher = Container->Resolve<Platform::Bus::IPublisher<WorldElementInputInteractionEventArgs>>();
        // The handler captures this, so the subscription must not outlive the fixture.
        _recording = Container->Resolve<Platform::Bus::ISubscriber<WorldElementInputInteractionEventArgs>>()->Subscribe(
            [this](const WorldElementInputInteractionEventArgs& args) {
                Events.push_back({args.InteractionType(), &args.WorldElement(), args.PointerData().position});
            });
    }
    ~InteractionsWorld() {
        // Ends the recording first, so that nothing published while the container shuts down is
        // written to Events.
        _recording.Dispose();
        Container->Dispose();
    }

    // An element with its input publisher on one object, injected.
    BasicInteractableWorldElement& Element(const std::string& name, Platform::Engine::Vector3 position = {}) {
        Platform::Engine::GameObject& object = Create(name);
        object.GetTransform().SetPosition(position);
        auto* element = object.AddComponent<BasicInteractableWorldElement>();
        object.AddComponent<InputInteractionEventPublisher>();
        // Injection comes after both components are attached, because one added later would not be
        // covered by this call.
        Container->InjectGameObject(object);
        return *element;
    }
    // Expects an element whose object carries the publisher, as those from Element do, since the
    // result of the lookup is dereferenced directly.
    static InputInteractionEventPublisher& PublisherOf(IInteractableWorldElement& element) {
        return *element.SceneObject()->GetComponent<InputInteractionEventPublisher>();
    }

    void PlaceCharacter(Platform::Engine::Vector3 position) {
        // The first call creates the object and later calls move that same one, so pointers to the
        // character stay valid.
        if (!Player->character) Player->character = &Create("Character");
        Player->character->GetTransform().SetPosition(position);
    }

    static Platform::Ui::PointerEventData Pointer(float x, float y) {
        Platform::Ui::PointerEventData data(nullptr);
        data.position = {x, y};
        return data;
    }

    std::shared_ptr<Game::Character::Testing::FakeRoamingPlayer> Player =
        std::make_shared<Game::Character::Testing::FakeRoamingPlayer>();
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<Platform::Bus::IPublisher<WorldElementInputInteractionEventArgs>> Publisher;
    std::vector<Heard> Events;

private:
    Platform::Bus::Subscription _recording;
};

}  // namespace Game::World::Testing
