/*
 * Publishes pointer events for elements and checks that two providers answer them: one switches an
 * outline on the element, the other lends it a text from a pool. Which event starts and ends the
 * feedback, and how it looks, comes from the feedback component on the element itself, so an
 * element without one gets neither. Both providers hang on one object and are injected once their
 * prefab and container are set; each element is injected again after its feedback component is
 * added.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/Outline.h"
#include "game/tower/api/IWorldCamera.h"
#include "game/world/Interactions/InteractionOutlineFeedbackProvider.h"
#include "game/world/Interactions/InteractionUITextFeedbackProvider.h"
#include "game/world/Interactions/InteractionsContent.h"
#include "game/world/Interactions/UserInputInteractionFeedback.h"
#include "game/world/tests/Interactions/InteractionsWorld.h"

namespace Game::World::Testing {
namespace {

using Type = WorldElementInputInteractionType;

// Meets the need for a world camera in the container while offering none, so the providers have to
// cope with a null camera.
class NoWorldCamera final : public Game::Tower::IWorldCamera {
public:
    Platform::Engine::Camera* Camera() override { return nullptr; }
};

// Elements with outline and text feedback, and the two providers, as the world scene has
// them.
class Feedback : public ::testing::Test {
protected:
    Feedback() {
        Platform::Engine::GameObject& providers = world.Create("Providers");
        providers.AddComponent<InteractionOutlineFeedbackProvider>();
        texts = providers.AddComponent<InteractionUITextFeedbackProvider>();
        // The prefab is a factory the provider calls when it needs a text, with the transform the
        // text is to be placed under.
        texts->feedbackTextPrefab = [](Platform::Engine::Transform& container) {
            return InteractionsContent::CreateFeedbackText(container);
        };
        texts->feedbackTextsContainer = &world.Create("Texts").GetTransform();
        world.Container->InjectGameObject(providers);
        world.PlaceCharacter({0, 0, 0});
    }

    UserInputInteractionFeedback& WithFeedback(BasicInteractableWorldElement& element) {
        auto* feedback = element.GetGameObject().AddComponent<UserInputInteractionFeedback>();
        auto settings = std::make_shared<InteractionFeedback>();
        settings->UseOutlineFeedback = true;
        settings->OutlineColor = {1, 0, 0, 1};
        settings->OutlineWidth = 4;
        settings->OutlineMode = OutlineMode::SilhouetteOnly;
        settings->UseTextFeedback = true;
        settings->TextFeedback = "Open";
        feedback->interactionFeedback = settings;
        // The feedback component was added after the element was made, so the object is injected
        // now to reach it. The settings are assigned first, so they are in place by then.
        world.Container->InjectGameObject(element.GetGameObject());
        return *feedback;
    }
    // Goes straight to the bus, past the element's publisher: no range check applies, and the
    // publisher doesn't learn that the pointer is over the element.
    void Send(Type type, IInteractableWorldElement& element) {
        world.Publisher->Publish(
            WorldElementInputInteractionEventArgs(type, &element, InteractionsWorld::Pointer(0, 0)));
    }

    InteractionsWorld world{[](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions&) {
        builder.RegisterInstance(std::make_shared<NoWorldCamera>()).As<Game::Tower::IWorldCamera>();
    }};
    InteractionUITextFeedbackProvider* texts = nullptr;
};

TEST_F(Feedback, TheOutlineFollowsTheFeedbackSettingsWhileThePointerIsOver) {
    BasicInteractableWorldElement& shop = world.Element("Shop");
    WithFeedback(shop);
    Send(Type::PointerEnter, shop);
    auto* outline = shop.GetGameObject().GetComponent<Platform::Engine::Outline>();
    ASSERT_NE(outline, nullptr) << "added when missing";
    EXPECT_TRUE(outline->IsEnabled());
    EXPECT_EQ(outline->OutlineColor, Platform::Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(outline->OutlineWidth, 4.0f);
    EXPECT_EQ(outline->OutlineMode, Platform::Engine::Outline::Mode::SilhouetteOnly);
    Send(Type::PointerClick, shop);
    EXPECT_TRUE(outline->IsEnabled()) << "a click is neither start nor end";
    Send(Type::PointerExit, shop);
    EXPECT_FALSE(outline->IsEnabled());
}

TEST_F(Feedback, StartAndEndTypesAreTheElementsOwn) {
    BasicInteractableWorldElement& pet = world.Element("Pet");
    UserInputInteractionFeedback& feedback = WithFeedback(pet);
    // Only the start type is changed. The enter is now ignored, so not even an outline component
    // is added, and the exit still ends the feedback.
    feedback.StartEventType = Type::PointerClick;
    Send(Type::PointerEnter, pet);
    EXPECT_EQ(pet.GetGameObject().GetComponent<Platform::Engine::Outline>(), nullptr);
    Send(Type::PointerClick, pet);
    EXPECT_TRUE(pet.GetGameObject().GetComponent<Platform::Engine::Outline>()->IsEnabled());
    Send(Type::PointerExit, pet);
    EXPECT_FALSE(pet.GetGameObject().GetComponent<Platform::Engine::Outline>()->IsEnabled());
}

TEST_F(Feedback, EachElementTakesItsOwnPooledTextAndGivesItBack) {
    BasicInteractableWorldElement& shop = world.Element("Shop");
    BasicInteractableWorldElement& pet = world.Element("Pet");
    WithFeedback(shop);
    WithFeedback(pet);
    // Has no feedback component, so its enter below adds no text and the count stays at 2.
    BasicInteractableWorldElement& other = world.Element("Other");
    auto pointer = InteractionsWorld::Pointer(0, 0);
    // Shop is entered through its publisher, not through Send, because the publisher must hold the
    // hover for the disabling at the end to publish an exit.
    InteractionsWorld::PublisherOf(shop).OnPointerEnter(pointer);
    Send(Type::PointerEnter, pet);
    Send(Type::PointerEnter, other);
    EXPECT_EQ(texts->TextsShown(), 2);
    FeedbackText* petText = texts->TextOf(&pet);
    ASSERT_NE(petText, nullptr);
    EXPECT_NE(petText, texts->TextOf(&shop));
    EXPECT_TRUE(petText->HasFollowTarget());

    Send(Type::PointerExit, pet);
    EXPECT_EQ(texts->TextsShown(), 1);
    EXPECT_EQ(texts->TextOf(&pet), nullptr);
    // The pointer can still be read because the pool keeps the released text and only deactivates
    // it.
    EXPECT_FALSE(petText->GetGameObject().IsActiveSelf()) << "released texts are deactivated";
    // A repeated exit must neither release shop's text nor make a new one: the pool has still made
    // 2 in all.
    Send(Type::PointerExit, pet);
    EXPECT_EQ(texts->TextsMade(), 2) << "a second off finds nothing to release";

    // A disabled element's exit takes its text and outline down too.
    shop.GetGameObject().SetActive(false);
    EXPECT_EQ(texts->TextsShown(), 0);
}

}  // namespace
}  // namespace Game::World::Testing
