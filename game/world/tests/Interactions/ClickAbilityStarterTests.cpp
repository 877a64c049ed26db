/*
 * Drives an ability's click starter with a hand-fed mouse and reads why it refuses or accepts a
 * start. A click is a press and a release in separate frames; after either, Check asks the
 * ability, which consults its starter, and returns the starter's last error. Other conditions
 * reach the starter from elsewhere: hover, spawn and block events over the message bus, the view
 * mode from the game settings, and equipping from the inventory. The fixture wires these into one
 * container, and its member order matters because the container's set-up uses members declared
 * before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Character/Ability.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/Inventory.h"
#include "Platform/Character/PlayerInput.h"
#include "Platform/Character/Testing/FakeInputSource.h"
#include "Platform/Input/Devices.h"
#include "Platform/Input/InputSystem.h"
#include "game/input/api/IInputManager.h"
#include "game/input/api/InputEventArgs.h"
#include "game/input/api/KorvoInput.h"
#include "game/input/api/testing/FakeInputManager.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/GameSettings.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/Interactions/ClickAbilityStarter.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/tests/Interactions/InteractionsWorld.h"

namespace Game::World::Testing {
namespace {

using Error = InputStartAbilityError;
using Platform::Engine::Vector2;

class Clicked final : public Platform::Character::Ability {
public:
    std::string_view GetTypeName() const override { return "Clicked"; }
};

// Turns off the per-frame update, so input moves on at the explicit Update calls in Frame, Press
// and Release and stepping the engine doesn't advance it as well.
Platform::Input::InputSettings ByHand() {
    Platform::Input::InputSettings settings;
    settings.UpdateEachFrame = false;
    return settings;
}

// A roaming character whose clicked ability has the starter, over a mouse fed by hand:
// Press and Release move a frame on and push the primary button and the character's
// "Fire1" at the pointer position given.
class ClickStarter : public ::testing::Test {
protected:
    ClickStarter()
        : world([this](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& options) {
              Platform::Bus::RegisterMessageBroker<EntitySpawnEventArgs>(builder, options);
              Platform::Bus::RegisterMessageBroker<Game::Input::BlockInputEventArgs>(builder, options);
              Platform::Bus::RegisterMessageBroker<Game::Startup::GameSettingChangedEventArgs>(builder, options);
              Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, options);
              Platform::Bus::RegisterMessageBroker<Game::Tower::TowerStatusChangedEventArgs>(builder, options);
              builder.RegisterInstance(std::make_shared<Game::Startup::GameSettingsInitialConfig>());
              // One shared instance, so the view mode a test sets through IGameSettings is the one
              // the starter meets.
              builder.Register<Game::Startup::GameSettings>(Platform::Di::Lifetime::Singleton)
                  .As<Game::Startup::IGameSettings>();
              builder.RegisterInstance(inputManager).As<Game::Input::IInputManager>();
              builder.RegisterInstance(korvo);
          }) {
        korvo->Enable();
        character.AddComponent<Platform::Character::PlayerInput>()->SetSource(&source);
        inventory = character.AddComponent<Platform::Character::Inventory>();
        auto* locomotion = character.AddComponent<Platform::Character::CharacterLocomotion>();
        ability = &locomotion->AddAbility<Clicked>();
        // The raw pointer is taken before ownership moves to the ability, so the tests can still
        // read the starter's state. It stays valid as long as the ability keeps this starter.
        auto owned = std::make_unique<ClickAbilityStarter>();
        starter = owned.get();
        starter->Construct(*world.Container);
        ability->SetStarter(std::move(owned));
        inputManager->pointer = Vector2{0, 0};
    }

    // Ends the frame for the engine, the character's input source and the input system together.
    // If one were left behind, a press or release from the last frame could still count in this
    // one.
    void Frame() {
        world.Step();
        source.NextFrame();
        input.Update();
    }
    // The new frame comes first, so that this press doesn't share one with an earlier release. The
    // pointer is set before the press is processed, so whatever notes where the press began reads
    // the new position.
    void Press(Vector2 at) {
        Frame();
        inputManager->pointer = at;
        input.QueuePress(mouse.LeftButton());
        input.Update();
        source.Press("Fire1");
    }
    void Release(Vector2 at) {
        Frame();
        inputManager->pointer = at;
        input.QueueRelease(mouse.LeftButton());
        input.Update();
        source.Release("Fire1");
    }
    // Asks as the character's handler does each frame the ability waits.
    Error Check() {
        // The returned bool is dropped because LastError tells more: it is None when the start is
        // allowed and the reason when it isn't.
        ability->CanInputStartAbility(*character.GetComponent<Platform::Character::PlayerInput>());
        return starter->LastError();
    }
    // Checks once while the button is down, as the handler would, and returns the result of the
    // check after the release.
    Error Click(Vector2 from = {100, 100}, Vector2 to = {100, 100}) {
        Press(from);
        Check();
        Release(to);
        return Check();
    }
    // Publishes the enter straight to the bus, past the element's own publisher, so no range check
    // applies and the character's position doesn't matter. The hover lasts until an exit for the
    // same element or an enter for another.
    void Hover(IInteractableWorldElement& element) {
        world.Publisher->Publish(WorldElementInputInteractionEventArgs(WorldElementInputInteractionType::PointerEnter,
                                                                       &element, InteractionsWorld::Pointer(0, 0)));
    }
    void Spawn(EntitySpawnEventType type) {
        world.Container->Resolve<Platform::Bus::IPublisher<EntitySpawnEventArgs>>()->Publish(
            PlayerSpawnEventArgs(&character, true, type));
    }
    void BlockClicked() {
        world.Container->Resolve<Platform::Bus::IPublisher<Game::Input::BlockInputEventArgs>>()->Publish(
            Game::Input::BlockInputEventArgs(Game::Input::BlockInteractionEventType::LeftClicked, nullptr, false));
    }

    // Made before the input wrapper, which binds to it.
    Platform::Input::InputSystem input{ByHand()};
    Platform::Input::Mouse& mouse = input.AddDevice<Platform::Input::Mouse>();
    std::shared_ptr<Game::Input::Testing::FakeInputManager> inputManager =
        std::make_shared<Game::Input::Testing::FakeInputManager>();
    std::shared_ptr<Game::Input::KorvoInput> korvo = std::make_shared<Game::Input::KorvoInput>();
    // Declared after inputManager and korvo because its set-up callback registers both in the
    // container, and members are initialised in declaration order. The character below is created
    // from it in turn.
    InteractionsWorld world;
    Platform::Character::Testing::FakeInputSource source;
    Platform::Engine::GameObject& character = world.Create("Character");
    Platform::Character::Inventory* inventory = nullptr;
    Clicked* ability = nullptr;
    ClickAbilityStarter* starter = nullptr;
};

TEST_F(ClickStarter, WithTheDesktopDefaultStartsOnReleaseNotOnPress) {
    Press({100, 100});
    EXPECT_FALSE(ability->CanInputStartAbility(*character.GetComponent<Platform::Character::PlayerInput>()));
    EXPECT_EQ(starter->LastError(), Error::NoInput);
    Release({100, 100});
    EXPECT_TRUE(ability->CanInputStartAbility(*character.GetComponent<Platform::Character::PlayerInput>()));
    EXPECT_EQ(starter->LastError(), Error::None);
    Frame();
    EXPECT_EQ(Check(), Error::NoInput) << "a release counts in its own frame only";
}

TEST_F(ClickStarter, ThePointerMayMoveTenPixelsButNotElevenBetweenPressAndRelease) {
    // The limit holds for each axis on its own, not for the distance: (110, 90) is 10 away on both
    // axes, about 14.1 in a straight line, and still passes. Eleven on one axis fails, whichever
    // the direction, as 100 to 111 and 100 to 89 show.
    EXPECT_EQ(Click({100, 100}, {110, 90}), Error::None);
    EXPECT_EQ(Click({100, 100}, {111, 100}), Error::Dragging);
    EXPECT_EQ(Click({100, 100}, {100, 89}), Error::Dragging);
    starter->allowDrag = true;
    EXPECT_EQ(Click({100, 100}, {150, 100}), Error::None);
}

TEST_F(ClickStarter, WithMobileInputHoldingTheButtonStartsAndMovingIsNoDrag) {
    inputManager->mobileState = Game::Input::MobileInputState::Enabled;
    Press({100, 100});
    EXPECT_EQ(Check(), Error::None);
    // The button is still down and the pointer is now 200 pixels off on both axes. On desktop that
    // would be a drag, and without a release there would be no input at all.
    inputManager->pointer = Vector2{300, 300};
    EXPECT_EQ(Check(), Error::None);
}

TEST_F(ClickStarter, APressStartedOverTheInterfaceIsRefusedUntilTheNextPress) {
    inputManager->hovered = true;
    Press({100, 100});
    EXPECT_EQ(Check(), Error::PointerOverUI);
    // The pointer leaves the interface before the release, so the refusal can only come from what
    // was remembered at the press. The full click further down replaces that memory.
    inputManager->hovered = false;
    Release({100, 100});
    EXPECT_EQ(Check(), Error::PointerOverUI) << "released off the interface, the press was still over it";
    EXPECT_EQ(Click(), Error::None);
}

TEST_F(ClickStarter, TheFrameAnItemIsEquippedRefusesTheStart) {
    Spawn(EntitySpawnEventType::Spawned);
    Press({100, 100});
    Release({100, 100});
    auto sword = std::make_shared<Platform::Character::ItemDefinition>();
    sword->Id = "Sword";
    // Picked up after the release and in the same frame, so the click itself would be accepted and
    // equipping is the one thing in its way. The Click below moves to later frames, where that
    // reason is gone.
    ASSERT_TRUE(inventory->PickupItem(Platform::Character::ItemIdentifier(sword), 0, 1, true, true));
    EXPECT_EQ(Check(), Error::ItemBeingEquipped);
    EXPECT_EQ(Click(), Error::None) << "the next frame is free";
}

TEST_F(ClickStarter, IsRefusedOutsideRoaming) {
    auto settings = world.Container->Resolve<Game::Startup::IGameSettings>();
    auto change = settings->SetGameViewModeAsync(Game::Startup::GameViewMode::Tower);
    world.Step();
    // Asserted before the click, so that a mode change that hasn't taken effect shows up here and
    // not as a wrong click result.
    ASSERT_EQ(settings->GameViewMode(), Game::Startup::GameViewMode::Tower);
    EXPECT_EQ(Click(), Error::NotRoaming);
}

TEST_F(ClickStarter, AHoveredElementThatKeepsClickAbilitiesOffRefusesUntilThePointerLeavesIt) {
    BasicInteractableWorldElement& shop = world.Element("Shop");
    BasicInteractableWorldElement& pet = world.Element("Pet");
    // Pet lets click abilities through, while shop keeps the setting it was created with, which
    // refuses them.
    pet.preventClickAbilitiesWhenClicked = false;
    Hover(shop);
    EXPECT_EQ(Click(), Error::PointerOverInteractable);
    // Shop is still hovered, as no exit was published; the starter's own switch overrides the
    // element's wish.
    starter->allowOnInteractables = true;
    EXPECT_EQ(Click(), Error::None);
    starter->allowOnInteractables = false;
    world.Publisher->Publish(WorldElementInputInteractionEventArgs(WorldElementInputInteractionType::PointerExit, &pet,
                                                                   InteractionsWorld::Pointer(0, 0)));
    EXPECT_EQ(Click(), Error::PointerOverInteractable) << "another element's exit leaves the hover";
    // The enter replaces shop as the hovered element without an exit for it, and pet doesn't
    // refuse.
    Hover(pet);
    EXPECT_EQ(Click(), Error::None);
}

// A chest that goes back to its pool while hovered must not keep refusing clicks.
TEST_F(ClickStarter, AHoveredElementThatIsDisabledNoLongerRefuses) {
    BasicInteractableWorldElement& chest = world.Element("Chest", {0, 0, 0});
    world.PlaceCharacter({1, 0, 1});
    auto pointer = InteractionsWorld::Pointer(0, 0);
    // Goes through the element's real publisher, unlike Hover, because the publisher has to know
    // of the hover to end it when the element is disabled. The character therefore has to stand
    // within reach first.
    InteractionsWorld::PublisherOf(chest).OnPointerEnter(pointer);
    ASSERT_EQ(starter->HoveredElement(), &chest);
    // Far out of reach, so an exit subject to the range check would be lost and the chest would
    // stay hovered.
    world.PlaceCharacter({50, 0, 50});
    chest.GetGameObject().SetActive(false);
    EXPECT_EQ(starter->HoveredElement(), nullptr);
    EXPECT_EQ(Click(), Error::None);
}

TEST_F(ClickStarter, ATowerBlockInputRefusesTheNextCheckThatReachesTheInteractableStepOnce) {
    BlockClicked();
    Press({100, 100});
    // The button is down but not released, so the check stops at the input step and the block is
    // still pending for the next one.
    EXPECT_EQ(Check(), Error::NoInput) << "an earlier step does not use up the block's click";
    Release({100, 100});
    EXPECT_EQ(Check(), Error::PointerOverInteractable);
    // Same frame and same release as the check before: the block was used up by that one refusal,
    // so the click now passes.
    EXPECT_EQ(Check(), Error::None);
}

TEST_F(ClickStarter, ReleasesItsSubscriptionsWhenItsOwnerDespawns) {
    Spawn(EntitySpawnEventType::Spawned);
    ASSERT_TRUE(starter->IsSubscribed());
    world.Container->Resolve<Platform::Bus::IPublisher<EntitySpawnEventArgs>>()->Publish(
        PlayerSpawnEventArgs(&world.Create("Someone else"), false, EntitySpawnEventType::DeSpawned));
    EXPECT_TRUE(starter->IsSubscribed()) << "another player's despawn is not the owner's";
    Spawn(EntitySpawnEventType::DeSpawned);
    EXPECT_FALSE(starter->IsSubscribed());
    // Either this block or the hover after it would give PointerOverInteractable if the starter
    // still listened.
    BlockClicked();
    Hover(world.Element("Shop"));
    EXPECT_EQ(Click(), Error::None) << "deaf after its owner left";
}

TEST_F(ClickStarter, ASecondConstructOnlyWarns) {
    starter->Construct(*world.Container);
    EXPECT_EQ(world.Log.Count(Platform::Log::LogType::Warning, "ClickAbilityStarter has already been initialized."),
              1u);
}

TEST(ClickStarterWithoutCharacter, AnAbilityOfNoCharacterIsRefused) {
    // The ability is never added to a locomotion component, so there is no character for the
    // starter to belong to, and attaching it throws.
    Clicked loose;
    EXPECT_THROW(loose.SetStarter(std::make_unique<ClickAbilityStarter>()), ClickAbilityStarterException);
}

}  // namespace
}  // namespace Game::World::Testing
