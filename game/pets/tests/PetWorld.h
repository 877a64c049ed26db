/*
 * Builds a small game world for pet tests and tears it down again. The constructor puts fakes
 * behind the service interfaces in a container, and pets made here are injected from it, so a test
 * steers a pet by changing a fake and reads the outcome from that fake or from the recorded
 * messages. The message bus runs both ways: pets' eat and capture messages are recorded, while
 * food spawn messages are published to the pets. Tests move time on by stepping the engine. The
 * scene owns every object made here; tests only hold references.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Ai/AISystem.h"
#include "Platform/Ai/DirectNavigationAgent.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Tween/TweenManager.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/economy/api/testing/FakeEconomyCollection.h"
#include "game/pets/FeedablePet.h"
#include "game/pets/api/PetEventArgs.h"
#include "game/pets/api/PetFood.h"
#include "game/pets/api/testing/FakePetFoodSpawnService.h"
#include "game/shop/api/ShopEventArgs.h"
#include "game/shop/api/testing/FakeInGameShopItemPurchaseService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/testing/FakeDialogService.h"
#include "game/ui/api/testing/RecordingNotifications.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/Interactions/BasicInteractableWorldElement.h"
#include "game/world/api/testing/FakeInteractableWorldElementsFactory.h"

namespace Game::Pets::Testing {

// A stepped scene with the services a pet resolves, all fakes, and a recorder of the eat
// and capture messages. Pets are made with an agent that walks nowhere (its way left is
// the straight distance), a real interaction element of edge `reach`, and a random draw of
// 0.5 for the follow distance.
class PetWorld {
public:
    PetWorld() {
        // The setup callback is empty, so the scene starts without objects. It must be registered
        // before it can be loaded by its path.
        _engine.Get().Scenes().RegisterScene("Tests/Pets.scene", [](Platform::Engine::Scene&) {});
        _scene = &_engine.Get().Scenes().LoadScene("Tests/Pets.scene");
        Platform::Di::ContainerBuilder builder;
        const auto options = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<PetCapturedEventArgs>(builder, options);
        Platform::Bus::RegisterMessageBroker<PetEatEventArgs>(builder, options);
        Platform::Bus::RegisterMessageBroker<Game::Shop::PlayerItemsChangedEventArgs>(builder, options);
        Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, options);
        // Each fake is registered under its interface, which is what a pet resolves, while the
        // test keeps the concrete type and its extra controls.
        builder.RegisterInstance(Player).As<Game::Character::IRoamingPlayer>();
        builder.RegisterInstance(Notifications).As<Game::UI::INotificationService>();
        builder.RegisterInstance(Purchases).As<Game::Shop::IInGameShopItemPurchaseService>();
        builder.RegisterInstance(Dialogs).As<Game::UI::IDialogService>();
        builder.RegisterInstance(CoreTexts);
        builder.RegisterInstance(Texts);
        builder.RegisterInstance(Food).As<IPetFoodSpawnService>();
        builder.RegisterInstance(Economy).As<Game::Economy::IGameEconomyServiceCollection>();
        builder.RegisterInstance(Elements).As<Game::World::IInteractableWorldElementsFactory>();
        // Every registration has to come before this line, and every Resolve after it.
        Container = builder.Build();
        // The handler captures this world, so the subscription must be disposed before the world
        // goes. Only the phase is kept, not the arguments.
        _eats = Container->Resolve<Platform::Bus::ISubscriber<PetEatEventArgs>>()->Subscribe(
            [this](const PetEatEventArgs& args) { Eats.push_back(args.Phase); });
        _captures = Container->Resolve<Platform::Bus::ISubscriber<PetCapturedEventArgs>>()->Subscribe(
            [this](const PetCapturedEventArgs& args) { Captures.push_back(args.Pet); });
        _spawns = Container->Resolve<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>>();
        Texts->NotYourPetError.defaultValue = "That pet is not yours";
        Texts->NotEnoughFoodError.defaultValue = "Not enough Pet Food";
        Texts->TooFarError.defaultValue = "Too far";
        Texts->CurrencyNotFound.defaultValue = "No Pet Food";
        Texts->PetAlreadyOwnedError.defaultValue = "Already owned";
        Texts->YouTamedPetMessageTitle.defaultValue = "Tamed!";
        // The placeholder takes the pet's name: an item named "Pup" gives "You tamed Pup".
        Texts->YouTamedPetMessageBody.defaultValue = "You tamed {0}";
        Texts->GreatButtonContent.defaultValue = "Great";
        CoreTexts->InvalidPurchaseItemErrorMsg.defaultValue = "Invalid item";
        // The placeholder takes the currency's name, so an item priced in coins gives "Not enough
        // Coins".
        CoreTexts->NotEnoughCurrencyErrorMsg.defaultValue = "Not enough {0}";
        CoreTexts->InvalidPurchaseCurrencyErrorMsg.defaultValue = "No such currency";
    }
    ~PetWorld() {
        // The pets leave before the brokers their subscriptions name.
        _engine.Get().Scenes().UnloadSceneAsync(*_scene);
        // The unload is asynchronous; this frame lets it go through while the brokers still exist.
        _engine.Step();
        _eats.Dispose();
        _captures.Dispose();
        // Comes last, because the subscriptions disposed above belong to brokers this container
        // holds.
        Container->Dispose();
    }

    // The name is "Pup" whatever the id. Ownership tests match on the id, so a test that needs two
    // kinds of pet must pass different ids.
    static std::shared_ptr<PetShopItem> Item(std::string id, Game::Economy::GameCurrencyType currency,
                                             std::int32_t price) {
        auto item = std::make_shared<PetShopItem>();
        item->Id = std::move(id);
        item->Name = "Pup";
        item->RequiredCurrencyType = currency;
        item->Price = price;
        return item;
    }

    // Each call adds another pet and leaves earlier ones in the scene, still subscribed to the
    // same bus. With the default position and reach, a character at {1, 0, 0} is near enough to
    // feed the pet, and one at {50, 0, 0} is refused as too far.
    template <class Pet = FeedablePet>
    Pet& MakePet(std::shared_ptr<PetShopItem> item, Platform::Engine::Vector3 position = {}, float reach = 10.0f) {
        Platform::Engine::GameObject& object = _scene->CreateGameObject("Pet");
        object.GetTransform().SetPosition(position);
        object.AddComponent<Platform::Ai::DirectNavigationAgent>();
        auto* agent = object.AddComponent<Platform::Ai::AISystem>();
        // A fixed seed makes the agent's random choices the same on every run.
        agent->SetSeed(7);
        auto* element = object.AddComponent<Game::World::BasicInteractableWorldElement>();
        element->maxInteractionDistance = reach;
        auto* pet = object.AddComponent<Pet>();
        // This branch is dropped at compile time for a WanderingPet, so the item passed for one is
        // ignored.
        if constexpr (!std::is_same_v<Pet, WanderingPet>) {
            pet->dataContext = std::move(item);
            pet->SetRandomSource([] { return 0.5f; });
        }
        // Injection waits until all components are attached and the item is set, so whatever a pet
        // does on being injected finds them in place.
        Container->InjectGameObject(object);
        return *pet;
    }

    // Creates the local player's character once; later calls move that same object, so an owner
    // set earlier stays the same character.
    Platform::Engine::GameObject& Character(Platform::Engine::Vector3 position) {
        if (!Player->character) Player->character = &_scene->CreateGameObject("Character");
        Player->character->GetTransform().SetPosition(position);
        return *Player->character;
    }
    // Unlike the player's character, this is a new object on each call, which makes it fit to
    // stand for a different owner.
    Platform::Engine::GameObject& Other(Platform::Engine::Vector3 position) {
        Platform::Engine::GameObject& other = _scene->CreateGameObject("Other");
        other.GetTransform().SetPosition(position);
        return other;
    }

    // A piece of the pet's food appears at the position.
    PetFood& DropFood(FeedablePet& pet, Platform::Engine::Vector3 position) {
        Platform::Engine::GameObject& object = _scene->CreateGameObject("Food");
        object.GetTransform().SetPosition(position);
        auto* food = object.AddComponent<PetFood>();
        // The pet's transform in the message tells whose food this is. The message goes out under
        // the base spawn event type, after the piece has its position and component.
        _spawns->Publish(PetFoodSpawnEventArgs(&object, Game::World::EntitySpawnEventType::Spawned,
                                               &pet.GetGameObject().GetTransform(), food));
        return *food;
    }
    // Another pet hears of an existing piece as its own.
    void ShowFood(FeedablePet& pet, PetFood& food) {
        // No object is created: the same piece is announced again with a different pet's
        // transform.
        _spawns->Publish(PetFoodSpawnEventArgs(&food.GetGameObject(), Game::World::EntitySpawnEventType::Spawned,
                                               &pet.GetGameObject().GetTransform(), &food));
    }
    // Only announces the removal. The piece stays in the scene, so the reference remains valid
    // afterwards.
    void RemoveFood(FeedablePet& pet, PetFood& food) {
        _spawns->Publish(PetFoodSpawnEventArgs(&food.GetGameObject(), Game::World::EntitySpawnEventType::DeSpawned,
                                               &pet.GetGameObject().GetTransform(), &food));
    }

    void Step(double seconds = Platform::Testing::SteppedEngine::DefaultFrameSeconds) { _engine.Step(seconds); }
    // Runs count frames of the given length: 5 frames of 0.02 advance 0.1 seconds.
    void Steps(int count, double seconds = Platform::Testing::SteppedEngine::DefaultFrameSeconds) {
        _engine.Steps(count, seconds);
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    Platform::Testing::ScopedRecordingLogHandler Log;
    // The constructor registers this object and the fakes below, so change them in place; a
    // pointer assigned later would not be the registered one.
    std::shared_ptr<Game::Character::Testing::FakeRoamingPlayer> Player =
        std::make_shared<Game::Character::Testing::FakeRoamingPlayer>();
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> Notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    std::shared_ptr<Game::Shop::Testing::FakeInGameShopItemPurchaseService> Purchases =
        std::make_shared<Game::Shop::Testing::FakeInGameShopItemPurchaseService>();
    std::shared_ptr<Game::UI::Testing::FakeDialogService> Dialogs =
        std::make_shared<Game::UI::Testing::FakeDialogService>();
    std::shared_ptr<Game::UI::LocalizationDatabase> CoreTexts = std::make_shared<Game::UI::LocalizationDatabase>();
    std::shared_ptr<PetLocalizationConfig> Texts = std::make_shared<PetLocalizationConfig>();
    std::shared_ptr<FakePetFoodSpawnService> Food = std::make_shared<FakePetFoodSpawnService>();
    std::shared_ptr<Game::Economy::Testing::FakeEconomyCollection> Economy =
        std::make_shared<Game::Economy::Testing::FakeEconomyCollection>();
    std::shared_ptr<Game::World::Testing::FakeInteractableWorldElementsFactory> Elements =
        std::make_shared<Game::World::Testing::FakeInteractableWorldElementsFactory>();
    // Public so that a test can resolve a publisher itself, as for a change of the player's items.
    std::shared_ptr<Platform::Di::Container> Container;
    std::vector<PetInteractionPhase> Eats;
    // Pointers in order of capture, not owned; once a pet is destroyed its entry must not be
    // dereferenced.
    std::vector<ICollectablePet*> Captures;

private:
    // Declared after the container and the fakes, so it is destroyed before they are released.
    Platform::Testing::SteppedEngine _engine;
    Platform::Tween::TweenManager _tweens;
    Platform::Engine::Scene* _scene = nullptr;
    Platform::Bus::Subscription _eats;
    Platform::Bus::Subscription _captures;
    std::shared_ptr<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>> _spawns;
};

}  // namespace Game::Pets::Testing
