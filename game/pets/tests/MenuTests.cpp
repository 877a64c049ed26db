/*
 * Drives the pet actions menu from outside, by publishing bus messages and invoking button
 * callbacks, then reads its visibility, captions, colours and selected pet. The fixture registers
 * the brokers and fakes, builds the container, and only then builds and constructs the menu from
 * it. Effects of a synchronous message are checked straight away, while movement, destruction and
 * awaited results get engine steps first.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/UIObjects.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/economy/api/PlayerCurrencyBalanceChangedEventArgs.h"
#include "game/input/api/InputEventArgs.h"
#include "game/input/api/testing/FakeInputManager.h"
#include "game/pets/Menu/PetActionsMenu.h"
#include "game/pets/Menu/PetActionsMenuContent.h"
#include "game/pets/api/PetLocalizationConfig.h"
#include "game/pets/api/testing/FakeFeedablePet.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/Interactions/BasicInteractableWorldElement.h"

namespace Game::Pets::Tests {
namespace {

using Game::World::WorldElementInputInteractionType;
using Platform::Engine::GameObject;
using Platform::Engine::Vector3;
using Platform::Ui::PointerEventData;

// The menu on a HUD rectangle, the local character at the origin and pets placed by the
// test, each with its element reaching 10 units; the bus carries what the menu hears.
class MenuTest : public ::testing::Test {
protected:
    MenuTest() {
        engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("World");
        player = &scene->CreateGameObject("LocalCharacter");
        // Reach is measured from this character, so it is in place before the menu is constructed.
        roaming->character = player;
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::World::WorldElementInputInteractionEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Input::WorldInputEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Economy::PlayerCurrencyBalanceChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
        builder.RegisterInstance(roaming).As<Game::Character::IRoamingPlayer>();
        builder.RegisterInstance(input).As<Game::Input::IInputManager>();
        container = builder.Build();
        Platform::Ui::RectTransform& hud = Platform::Ui::UIObjects::Create(*scene, "Hud");
        // These differ from the built-in "Tame" and "Feed", so a menu that ignored the texts
        // passed to it would fail the caption test.
        texts.TameButtonContent.defaultValue = "Apprivoiser";
        texts.FeedButtonContent.defaultValue = "Nourrir";
        menu = &PetActionsMenuContent::Build(hud, texts);
        menu->animationConfig = nullptr;
        menu->Construct(*container);
        // One step runs before each test body, so the first checks see a menu that has already
        // been through a frame.
        engine.Steps(1);
    }
    // Members are destroyed after this body, so the container is disposed while the engine and its
    // scene objects still exist.
    ~MenuTest() override { container->Dispose(); }

    // The default price of 50 is what the tame button's label shows as "50". With tamer set to the
    // player, a taming that is not held makes the local character the owner.
    Testing::FakeFeedablePet& Pet(const std::string& name, Vector3 at, int price = 50) {
        GameObject& object = scene->CreateGameObject(name);
        object.GetTransform().SetPosition(at);
        auto* pet = object.AddComponent<Testing::FakeFeedablePet>();
        pet->dataContext->Price = price;
        pet->tamer = player;
        object.AddComponent<Game::World::BasicInteractableWorldElement>()->maxInteractionDistance = 10.0f;
        return *pet;
    }
    // Sends the interaction with the pet's own world element, which is how the menu learns which
    // pet is meant. The pet must come from Pet(), which adds that element.
    void Interact(Testing::FakeFeedablePet& pet, WorldElementInputInteractionType type,
                  PointerEventData::InputButton button = PointerEventData::InputButton::Left) {
        PointerEventData pointer;
        pointer.button = button;
        auto* element = pet.GetGameObject().GetComponent<Game::World::BasicInteractableWorldElement>();
        container->Resolve<Platform::Bus::IPublisher<Game::World::WorldElementInputInteractionEventArgs>>()->Publish(
            Game::World::WorldElementInputInteractionEventArgs(type, element, pointer));
    }
    void Click(Testing::FakeFeedablePet& pet) { Interact(pet, WorldElementInputInteractionType::PointerClick); }
    void ClickGround() {
        container->Resolve<Platform::Bus::IPublisher<Game::Input::WorldInputEventArgs>>()->Publish(
            Game::Input::WorldInputEventArgs(Game::Input::WorldInputEventType::LeftClicked));
    }
    // Looks at the button's own active flag and not its parents', so a button can count as shown
    // inside a hidden menu. Use Open() to check the menu itself. An unset handle counts as not
    // shown.
    bool Shown(const Platform::Engine::ObjectHandle<Platform::Ui::Button>& button) const {
        return button && button.Get()->GetGameObject().IsActiveSelf();
    }
    // Reads the red channel alone as the brightness: 1.0 for an action on offer and 0.5 for a
    // dimmed one. The button's handle must be set.
    float Brightness(const Platform::Engine::ObjectHandle<Platform::Ui::Button>& button) const {
        return button.Get()->GetGameObject().GetComponent<Platform::Ui::Image>()->GetColor().r;
    }
    // Open takes both the element's visibility and the active flag of its panel; one without the
    // other does not count.
    bool Open() const { return menu->IsVisible() && menu->petActionsMenu.Get()->IsActiveSelf(); }

    // Declared first and so destroyed last, because scene, player and menu below are plain
    // pointers to objects that live in the engine's scene.
    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
    GameObject* player = nullptr;
    std::shared_ptr<Game::Character::Testing::FakeRoamingPlayer> roaming =
        std::make_shared<Game::Character::Testing::FakeRoamingPlayer>();
    std::shared_ptr<Game::Input::Testing::FakeInputManager> input =
        std::make_shared<Game::Input::Testing::FakeInputManager>();
    PetLocalizationConfig texts;
    std::shared_ptr<Platform::Di::Container> container;
    PetActionsMenu* menu = nullptr;
};

// The captions are the pets' texts the menu was built with; by default the built-in ones.
TEST_F(MenuTest, TheButtonsAreCaptionedWithThePetsTexts) {
    // Asserted, not just expected, because the handles are dereferenced next.
    ASSERT_TRUE(menu->tameCaptionTxt && menu->feedCaptionTxt);
    EXPECT_EQ(menu->tameCaptionTxt.Get()->GetText(), "Apprivoiser");
    EXPECT_EQ(menu->feedCaptionTxt.Get()->GetText(), "Nourrir");

    // This second menu is built without texts and never constructed, so its captions can come only
    // from Build and its defaults.
    PetActionsMenu& plain = PetActionsMenuContent::Build(Platform::Ui::UIObjects::Create(*scene, "OtherHud"));
    ASSERT_TRUE(plain.tameCaptionTxt && plain.feedCaptionTxt);
    EXPECT_EQ(plain.tameCaptionTxt.Get()->GetText(), "Tame");
    EXPECT_EQ(plain.feedCaptionTxt.Get()->GetText(), "Feed");
}

TEST_F(MenuTest, TheMenuStartsHidden) {
    EXPECT_FALSE(menu->IsVisible());
    EXPECT_FALSE(menu->petActionsMenu.Get()->IsActiveSelf());
}

// A wild pet shows only the tame button with its price; a tamed one only the feed button
// with the food it costs; a refused action is dimmed to half brightness.
TEST_F(MenuTest, ButtonsFollowTheSelectedPetsState) {
    struct Case {
        std::string Name;
        bool Tamed;
        CollectPetError Collect;
        PetFeedError Feed;
        bool TameShown;
        bool FeedShown;
        std::string Label;
        float Brightness;
    };
    // The tamed rows carry AlreadyOwned as the taming error. The "tamed" row still expects full
    // brightness, so a refused taming must not dim the feed button.
    for (const Case& c : std::vector<Case>{
             {"wild", false, CollectPetError::None, PetFeedError::None, true, false, "50", 1.0f},
             {"wild, too dear", false, CollectPetError::NotEnoughCurrency, PetFeedError::None, true, false, "50", 0.5f},
             {"tamed", true, CollectPetError::AlreadyOwned, PetFeedError::None, false, true, "20", 1.0f},
             {"tamed, no food", true, CollectPetError::AlreadyOwned, PetFeedError::NotEnoughFood, false, true, "20",
              0.5f},
         }) {
        SCOPED_TRACE(c.Name);
        Testing::FakeFeedablePet& pet = Pet(c.Name, {2, 0, 2});
        pet.owner = c.Tamed ? player : nullptr;
        // Level 2 at the fake's feedCost of 10 gives the "20" expected on the feed button.
        pet.level = 2;
        pet.collectError = c.Collect;
        pet.feedError = c.Feed;
        Click(pet);
        ASSERT_TRUE(Open());
        EXPECT_EQ(Shown(menu->tameButton), c.TameShown);
        EXPECT_EQ(Shown(menu->feedButton), c.FeedShown);
        // Label and brightness are read from the one button this case expects to be shown.
        const auto& button = c.TameShown ? menu->tameButton : menu->feedButton;
        const auto& label = c.TameShown ? menu->tamePriceTxt : menu->feedPriceTxt;
        EXPECT_EQ(label.Get()->GetText(), c.Label);
        EXPECT_FLOAT_EQ(Brightness(button), c.Brightness);
        // Closed without animation between cases, so each click opens a hidden menu instead of
        // switching an open one from the previous pet.
        menu->SetVisible(false, Game::UI::UIElementVisibilityFlags::ForceChangeDontAnimate);
    }
}

// Out of reach the click opens nothing and walking in does not open it; a second click of
// the open menu's pet closes it; a click on another pet switches to that pet.
TEST_F(MenuTest, ClicksOpenCloseAndSwitch) {
    // 30 units away, against a reach of 10.
    Testing::FakeFeedablePet& far = Pet("Far", {30, 0, 0});
    Click(far);
    engine.Steps(1);
    EXPECT_FALSE(menu->IsVisible());
    // Now 3 units away and within reach, yet the earlier click must not have been remembered.
    far.GetGameObject().GetTransform().SetPosition({3, 0, 0});
    engine.Steps(2);
    EXPECT_FALSE(menu->IsVisible());

    Testing::FakeFeedablePet& wild = Pet("Wild", {2, 0, 0});
    Testing::FakeFeedablePet& tamed = Pet("Tamed", {0, 0, 2});
    tamed.owner = player;
    Click(wild);
    EXPECT_TRUE(Open());
    EXPECT_EQ(menu->SelectedPet(), &wild);
    // The menu is not closed in between: the same click must move the selection and swap the tame
    // button for the feed button.
    Click(tamed);
    EXPECT_TRUE(Open());
    EXPECT_EQ(menu->SelectedPet(), &tamed);
    EXPECT_FALSE(Shown(menu->tameButton));
    EXPECT_TRUE(Shown(menu->feedButton));
    // Closing must also clear the selection, or a later click on this pet could be taken for
    // another closing click.
    Click(tamed);
    EXPECT_FALSE(menu->IsVisible());
    EXPECT_EQ(menu->SelectedPet(), nullptr);

    // Another button or interaction opens nothing.
    Interact(wild, WorldElementInputInteractionType::PointerClick, PointerEventData::InputButton::Right);
    // Sent with the default left button, so only the interaction type can rule it out. The right
    // click before it has the opposite mix: a fitting type with the wrong button.
    Interact(wild, WorldElementInputInteractionType::Drag);
    EXPECT_FALSE(menu->IsVisible());
}

// A click on empty ground closes the menu unless a pet or a screen element is under the
// pointer; so does walking out of reach and the game leaving the ready state.
TEST_F(MenuTest, GroundClicksDistanceAndStateClose) {
    Testing::FakeFeedablePet& pet = Pet("Dog", {2, 0, 0});
    Testing::FakeFeedablePet& other = Pet("Cat", {4, 0, 0});
    Click(pet);
    // The pointer enters a pet other than the selected one, which shows that hovering over an
    // unselected pet also keeps the menu open.
    Interact(other, WorldElementInputInteractionType::PointerEnter);
    ClickGround();
    EXPECT_TRUE(menu->IsVisible());
    // Leaving the pet first makes input->hovered the only thing holding off the next ground click.
    Interact(other, WorldElementInputInteractionType::PointerExit);
    input->hovered = true;
    ClickGround();
    EXPECT_TRUE(menu->IsVisible());
    input->hovered = false;
    ClickGround();
    EXPECT_FALSE(menu->IsVisible());

    Click(pet);
    ASSERT_TRUE(menu->IsVisible());
    // The pet stands at 2, so this leaves 38 units between them, well past the reach of 10. No
    // message is sent; the closing has to come from the step that follows.
    player->GetTransform().SetPosition({40, 0, 0});
    engine.Steps(1);
    EXPECT_FALSE(menu->IsVisible());

    // Brought back before the click, since a click from out of reach opens nothing.
    player->GetTransform().SetPosition({0, 0, 0});
    Click(pet);
    ASSERT_TRUE(menu->IsVisible());
    auto message = std::make_shared<const Game::Startup::GameJoiningGameWorldEventArgs>();
    auto publication =
        container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>()->PublishAsync(
            message, Platform::Async::CancellationToken::None());
    // An async publication may need engine steps to finish, so the engine is stepped until it has,
    // with a limit of 10, before the menu is checked.
    engine.StepUntil([&publication] { return publication.IsCompleted(); }, 10);
    EXPECT_FALSE(menu->IsVisible());
}

// A balance change repaints the open menu, so the dimming follows the balance.
TEST_F(MenuTest, ABalanceChangeRepaints) {
    Testing::FakeFeedablePet& pet = Pet("Dog", {2, 0, 0});
    pet.collectError = CollectPetError::NotEnoughCurrency;
    Click(pet);
    EXPECT_FLOAT_EQ(Brightness(menu->tameButton), 0.5f);
    // Setting the field does not repaint anything by itself; the message that follows does. The
    // fake ignores the amount of 100, so the brightness follows collectError alone.
    pet.collectError = CollectPetError::None;
    container->Resolve<Platform::Bus::IPublisher<Game::Economy::PlayerCurrencyBalanceChangedEventArgs>>()->Publish(
        Game::Economy::PlayerCurrencyBalanceChangedEventArgs(Game::Economy::GameCurrencyType::Coin, 100));
    EXPECT_FLOAT_EQ(Brightness(menu->tameButton), 1.0f);
}

// The buttons start their actions with errors shown, even dimmed; a taming repaints into the
// feed button once it succeeded.
TEST_F(MenuTest, ButtonsStartTheirActions) {
    Testing::FakeFeedablePet& pet = Pet("Dog", {2, 0, 0});
    // Held open so the test can look at the menu between the click and the success.
    pet.holdTaming = true;
    Click(pet);
    menu->tameButton.Get()->GetOnClick().Invoke();
    // Comparing the whole vector checks both that there was exactly one taming and that it asked
    // for errors to be shown.
    ASSERT_EQ(pet.tamings, std::vector<bool>{true});
    EXPECT_TRUE(Shown(menu->tameButton));
    // A held taming does not set the owner, so the test does it before completing the task. The
    // repaint after the success then finds a tamed pet and shows the feed button.
    pet.owner = player;
    pet.pendingTamings.back().TrySetResult(Base::Results::APIResponse<>::FromSuccess());
    // Gives the code awaiting the taming steps in which to resume and repaint.
    engine.Steps(2);
    EXPECT_FALSE(Shown(menu->tameButton));
    EXPECT_TRUE(Shown(menu->feedButton));

    pet.level = 1;
    // Refusing is left to the pet: with TooFar set, the click must still reach TryFeedPet and be
    // recorded with errors shown.
    pet.feedError = PetFeedError::TooFar;
    menu->feedButton.Get()->GetOnClick().Invoke();
    engine.Steps(1);
    EXPECT_EQ(pet.feedings, std::vector<bool>{true});
}

// The menu closes when its pet goes, without reading it, and a pet gone is no longer
// hovered, so a click on empty ground closes the menu again.
TEST_F(MenuTest, AGonePetClosesTheMenuAndIsNoLongerHovered) {
    // The first pass destroys the pet without notice, and the second publishes its despawn
    // beforehand. Each ends with the menu closed, so the next starts from a hidden one.
    for (const bool announced : {false, true}) {
        SCOPED_TRACE(announced ? "despawn announced" : "destroyed");
        Testing::FakeFeedablePet& pet = Pet("Dog", {2, 0, 0});
        Click(pet);
        ASSERT_TRUE(menu->IsVisible());
        GameObject& object = pet.GetGameObject();
        if (announced) {
            // The object still exists here, so the message alone must close the menu, without
            // waiting for a step.
            container->Resolve<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>>()->Publish(
                Game::World::EntitySpawnEventArgs(&object, false, Game::World::EntitySpawnEventType::DeSpawned));
            EXPECT_FALSE(menu->IsVisible());
        }
        GameObject::Destroy(object);
        // In the unannounced pass these steps are the menu's only chance to notice that its pet
        // has gone.
        engine.Steps(2);
        EXPECT_FALSE(menu->IsVisible());
        EXPECT_EQ(menu->SelectedPet(), nullptr);
    }

    Testing::FakeFeedablePet& hovered = Pet("Hovered", {3, 0, 0});
    Testing::FakeFeedablePet& selected = Pet("Selected", {2, 0, 0});
    Click(selected);
    Interact(hovered, WorldElementInputInteractionType::PointerEnter);
    // No PointerExit is sent, so the hover has to end with the object. A hover left behind would
    // make the ground click below keep the menu open.
    GameObject::Destroy(hovered.GetGameObject());
    engine.Steps(1);
    EXPECT_EQ(menu->HoveredPet(), nullptr);
    // The selected pet is still alive and in reach, so its own state gives no reason to close; the
    // ground click has to do it.
    ClickGround();
    EXPECT_FALSE(menu->IsVisible());
}

}  // namespace
}  // namespace Game::Pets::Tests
