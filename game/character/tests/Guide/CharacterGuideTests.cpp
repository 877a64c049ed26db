/*
 * Registers target providers with the guide spawn service and checks which arrow each one gets,
 * where it floats and when it is shown. The fixture sets up a scene with a local player and a
 * container that makes a new arrow per request, which the service pools. Targets are set on fake
 * providers and take effect with an engine step; load states are published and stepped until
 * handled. The tests read the service's counts and the scene itself, so a surplus arrow object is
 * noticed even if the service does not count it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/character/Guide/CharacterGuideArrow.h"
#include "game/character/Guide/CharacterGuideContent.h"
#include "game/character/Guide/CharacterGuideSpawnService.h"
#include "game/character/api/testing/FakeCharacterGuideTargetProvider.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/ui/api/IFollowable3DEntityBy2D.h"

namespace Game::Character::Testing {
namespace {

using Game::Startup::GameState;
using Platform::Engine::GameObject;
using Platform::Engine::HumanBodyBones;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;

// Adds nothing to the base but a public way to construct it from a state; it is published through
// the base type's broker.
class GuideGameState final : public Game::Startup::GameLoadStateChangeEventArgs {
public:
    explicit GuideGameState(Game::Startup::GameState state) : GameLoadStateChangeEventArgs(state) {}
};

// A target whose followable point stands apart from its own position.
class FollowablePoint final : public Platform::Engine::Component, public Game::UI::IFollowable3DEntityBy2D {
public:
    // Set by the test independently of the object's transform, so the arrow's direction tells
    // which of the two positions was used.
    Vector3 point;
    Vector3 GetPosition() const override { return point; }
};

// Allowed difference per axis. The expected positions come from float sums such as 1.7 + 1.5,
// which need not equal 3.2 exactly.
constexpr float Near = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, Near) << what;
    EXPECT_NEAR(actual.y, expected.y, Near) << what;
    EXPECT_NEAR(actual.z, expected.z, Near) << what;
}

// The guide service of the root scope over a local player at (2, 0, 3) whose humanoid
// model (inactive, as a model waiting for its avatar is) has its head 1.7 above the
// feet; every ICharacterGuide is a fresh injected copy of the arrow template.
class CharacterGuides : public ::testing::Test {
protected:
    CharacterGuides() {
        // The scene is registered with an empty build function, so it holds just the objects the
        // fixture and the tests create.
        engine.Get().Scenes().RegisterScene("Scenes/Guides.scene", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/Guides.scene");
        player = &scene->CreateGameObject("Player");
        player->GetTransform().SetPosition({2, 0, 3});
        model = &Child(*player, "Model", {});
        model->SetActive(false);
        // With the player at (2, 0, 3) and the model at its origin, the head is at (2, 1.7, 3) in
        // the world.
        head = &Child(*model, "Head", {0, 1.7f, 0}).GetTransform();
        auto* animator = model->AddComponent<Platform::Engine::Animator>();
        animator->SetBoneTransform(HumanBodyBones::Hips, &model->GetTransform());
        animator->SetBoneTransform(HumanBodyBones::Head, head);
        roamingPlayer->character = player;

        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        builder.RegisterInstance(roamingPlayer).As<IRoamingPlayer>();
        // Transient, so each resolve makes another arrow. With a shared instance two providers
        // would end up with the same one.
        builder.RegisterFactory<ICharacterGuide>(&CharacterGuideContent::InstantiateGuide,
                                                 Platform::Di::Lifetime::Transient);
        // Registered as itself too, because the tests need the counts and GuideOf, which they read
        // from the concrete class.
        builder.Register<CharacterGuideSpawnService>(Platform::Di::Lifetime::Singleton)
            .As<ICharacterGuideService>()
            .AsSelf();
        container = builder.Build();
        service = container->Resolve<CharacterGuideSpawnService>();
    }
    // The fixture lets go of the service before the container is disposed. Both happen while the
    // engine, the scene and the fake providers still exist, since members are destroyed after this
    // body.
    ~CharacterGuides() override {
        service.reset();
        container->Dispose();
    }

    // Parents first without keeping the world position, then sets the local one, so localPosition
    // is an offset from the parent.
    GameObject& Child(GameObject& parent, const char* name, Vector3 localPosition) {
        GameObject& child = scene->CreateGameObject(name);
        child.GetTransform().SetParent(&parent.GetTransform(), false);
        child.GetTransform().SetLocalPosition(localPosition);
        return child;
    }
    Transform& Target(Vector3 position) {
        GameObject& target = scene->CreateGameObject("Target");
        target.GetTransform().SetPosition(position);
        return target.GetTransform();
    }
    // Returns after the publication has completed and its result has been taken, so a test can
    // check the service on the next line.
    void PublishState(GameState state) {
        auto publisher =
            container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>();
        Platform::Async::Task<void> publication = publisher->PublishAsync(std::make_shared<GuideGameState>(state), {});
        engine.StepUntil([&publication] { return publication.IsCompleted(); }, 10);
        publication.GetResult();
    }
    CharacterGuideArrow& ArrowOf(ICharacterGuideTargetProvider& provider) const {
        // The cast gives null both when the provider has no guide and when its guide is of another
        // class. The helper returns a reference, so it throws in either case instead of using a
        // fatal assertion, which needs a void function.
        auto* arrow = dynamic_cast<CharacterGuideArrow*>(service->GuideOf(&provider));
        if (!arrow) throw std::logic_error("the provider has no arrow");
        return *arrow;
    }
    // The visible part of the arrow, a different object from the arrow's own. The arrow's object
    // is active while it is in use, this one while there is also a target to point at.
    static GameObject& ModelOf(const CharacterGuideArrow& arrow) { return arrow.guideArrow.Get()->GetGameObject(); }
    // Counts by name among the scene's root objects, whether the arrow is in use or free, so a
    // reused arrow leaves the number as it was.
    int ArrowObjects() const {
        int count = 0;
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->GetName() == CharacterGuideContent::GuideObjectName) ++count;
        }
        return count;
    }

    // Declared first and so destroyed last, after the container and the service that refer to
    // objects in its scene.
    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
    GameObject* player = nullptr;
    GameObject* model = nullptr;
    Transform* head = nullptr;
    std::shared_ptr<FakeRoamingPlayer> roamingPlayer = std::make_shared<FakeRoamingPlayer>();
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<CharacterGuideSpawnService> service;
    // The service is given the addresses of these fakes. They are members, so they outlive the
    // container's disposal in the destructor.
    FakeCharacterGuideTargetProvider first;
    FakeCharacterGuideTargetProvider second;
};

TEST_F(CharacterGuides, ArrowsComeFromThePoolOnePerProviderAndGoBackToIt) {
    service->RegisterGuideProvider(&first);
    service->RegisterGuideProvider(&second);
    ASSERT_NE(service->GuideOf(&first), nullptr);
    ASSERT_NE(service->GuideOf(&second), nullptr);
    EXPECT_NE(service->GuideOf(&first), service->GuideOf(&second)) << "two providers, two arrows";
    EXPECT_EQ(service->GuidesInUse(), 2);
    EXPECT_EQ(ArrowObjects(), 2);

    // Stays valid after the provider is unregistered, because the arrow goes to the pool and is
    // not destroyed. The test relies on this to recognise it later.
    CharacterGuideArrow& secondArrow = ArrowOf(second);
    service->UnregisterGuideProvider(&second);
    EXPECT_EQ(service->GuideOf(&second), nullptr);
    EXPECT_NE(service->GuideOf(&first), nullptr) << "only the unregistered provider's arrow goes back";
    EXPECT_EQ(service->GuidesInUse(), 1);
    EXPECT_EQ(service->FreeGuides(), 1);
    EXPECT_FALSE(secondArrow.GetGameObject().IsActiveSelf()) << "a free arrow is inactive";
    // If the second call put the arrow back again, the pool would hold it twice and could hand the
    // same arrow to two providers.
    service->UnregisterGuideProvider(&second);
    EXPECT_EQ(service->FreeGuides(), 1) << "unregistering twice changes nothing";

    CharacterGuideArrow& firstArrow = ArrowOf(first);
    // Registering twice must not take a second arrow, which would leave the first one in use with
    // no provider to release it.
    service->RegisterGuideProvider(&first);
    EXPECT_EQ(&ArrowOf(first), &firstArrow) << "registering again keeps the provider's arrow";
    service->RegisterGuideProvider(&second);
    EXPECT_EQ(&ArrowOf(second), &secondArrow) << "the free arrow is taken again";
    EXPECT_TRUE(secondArrow.GetGameObject().IsActiveSelf());
    EXPECT_EQ(ArrowObjects(), 2) << "no arrow was made for a reuse";

    service->RegisterGuideProvider(head, nullptr);
    EXPECT_EQ(service->GuidesInUse(), 2) << "a null provider takes no arrow";
}

TEST_F(CharacterGuides, AnArrowHidesWithoutATargetStaysInUseAndShowsAgain) {
    // Level with the arrow and straight ahead: the head at 1.7 plus the offset of 1.5 puts the
    // arrow at (2, 3.2, 3), 10 units from the target.
    Transform& target = Target({2, 1.7f + 1.5f, 13});
    service->RegisterGuideProvider(&first);
    CharacterGuideArrow& arrow = ArrowOf(first);
    // Being activated and being visible are separate: the flag is set by registering, although
    // there is nothing to point at yet.
    EXPECT_EQ(arrow.Flags(), CharacterGuideFlags::Activated);
    EXPECT_FALSE(ModelOf(arrow).IsActiveSelf()) << "hidden until the provider has a target";

    struct Step {
        bool hasTarget;
        bool visible;
    };
    // Goes from shown to hidden and back, so the last step proves that losing the target is not
    // final.
    const std::vector<Step> steps = {{true, true}, {false, false}, {true, true}};
    for (const Step& step : steps) {
        first.target = step.hasTarget ? &target : nullptr;
        // One step is enough for the arrow to follow a target that was set or removed on the
        // provider.
        engine.Step();
        EXPECT_EQ(arrow.IsVisible(), step.visible) << step.hasTarget;
        EXPECT_EQ(ModelOf(arrow).IsActiveSelf(), step.visible);
        EXPECT_EQ(service->AnyVisibleGuide(), step.visible);
        EXPECT_EQ(service->GuideOf(&first), &arrow) << "a provider without a target keeps its arrow";
    }
}

struct AimCase {
    const char* name;
    // False removes the player's model, so that no animator is left to give a head.
    bool humanoid;
    bool prioritizeFollowable;
    bool targetFollowable;
    // The followed point plus the offset: 1.7 + 1.5 = 3.2 over the head, or 0 + 1.5 = 1.5 over the
    // player's root.
    Vector3 expectedArrow;
    // The point looked at, not a direction; the test derives the direction from it and
    // expectedArrow.
    Vector3 expectedAim;
};

class GuideAim : public CharacterGuides, public ::testing::WithParamInterface<AimCase> {};

// The player stands at (2, 0, 3), its head at 1.7; the offset is (0, 1.5, 0). The target
// stands at (2, 3.2, 13), its followable point at (12, 3.2, 3).
TEST_P(GuideAim, TheArrowFloatsOverTheFollowTargetAndLooksAtTheAimPoint) {
    const AimCase& c = GetParam();
    // Done before the provider is registered, so the service never sees the model.
    if (!c.humanoid) GameObject::DestroyImmediate(*model);
    Transform& target = Target({2, 3.2f, 13});
    if (c.targetFollowable) target.GetGameObject().AddComponent<FollowablePoint>()->point = {12, 3.2f, 3};
    first.target = &target;
    first.prioritizeFollowable = c.prioritizeFollowable;
    service->RegisterGuideProvider(&first);
    engine.Step();

    const Transform& arrowModel = *ArrowOf(first).guideArrow.Get();
    ExpectNear(arrowModel.GetPosition(), c.expectedArrow, c.name);
    // The preferred followable point gives (12, 3.2, 3) - (2, 3.2, 3) = (10, 0, 0), thus (1, 0,
    // 0). Without a humanoid the arrow hangs lower and looks slightly up: (0, 1.7, 10) normalised
    // is about (0, 0.168, 0.986).
    ExpectNear(arrowModel.GetForward(), (c.expectedAim - c.expectedArrow).Normalized(), c.name);
}

// The case names become part of the test names, so they must be unique and may contain just
// letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(
    FollowAndAim, GuideAim,
    ::testing::Values(AimCase{"HeadOfTheHumanoidModel", true, false, false, {2, 3.2f, 3}, {2, 3.2f, 13}},
                      AimCase{"RootWithoutAHumanoid", false, false, false, {2, 1.5f, 3}, {2, 3.2f, 13}},
                      AimCase{"FollowablePointWhenPreferred", true, true, true, {2, 3.2f, 3}, {12, 3.2f, 3}},
                      AimCase{"OwnPositionWhenNotPreferred", true, false, true, {2, 3.2f, 3}, {2, 3.2f, 13}},
                      AimCase{"OwnPositionWithoutAFollowable", true, true, false, {2, 3.2f, 3}, {2, 3.2f, 13}}),
    [](const ::testing::TestParamInfo<AimCase>& param) { return std::string(param.param.name); });

TEST_F(CharacterGuides, LeavingGameReadyGivesEveryArrowBackAndForgetsTheProviders) {
    // The second provider gets no target on purpose: its hidden arrow has to be given back just
    // like the visible one.
    first.target = &Target({0, 0, 10});
    service->RegisterGuideProvider(&first);
    service->RegisterGuideProvider(&second);
    engine.Step();
    ASSERT_TRUE(service->AnyVisibleGuide());

    PublishState(GameState::GameReady);
    EXPECT_EQ(service->GuidesInUse(), 2) << "GameReady releases nothing";
    // The counts are read after GameReady has come back, which shows that returning to it does not
    // restore the registrations.
    PublishState(GameState::Error);
    PublishState(GameState::GameReady);
    EXPECT_EQ(service->GuidesInUse(), 0);
    EXPECT_EQ(service->FreeGuides(), 2);
    EXPECT_EQ(service->GuideOf(&first), nullptr);
    EXPECT_EQ(service->GuideOf(&second), nullptr);
    EXPECT_FALSE(service->AnyVisibleGuide());

    service->RegisterGuideProvider(&first);
    EXPECT_EQ(service->GuidesInUse(), 1) << "a provider registers again after the reset";
    // One arrow in use and one free: the new registration took a pooled arrow and made none.
    EXPECT_EQ(ArrowObjects(), 2);
}

TEST_F(CharacterGuides, RegisteringWithoutALocalPlayerThrowsToTheCaller) {
    roamingPlayer->character = nullptr;
    // Caught by hand and not with EXPECT_THROW because the message is compared as well. FAIL
    // returns from the test if nothing was thrown.
    try {
        service->RegisterGuideProvider(&first);
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Trying to register character guide provider while local player object is null.");
    }
    // The failed call must leave no arrow marked as in use, as there is no registration through
    // which it could be released.
    EXPECT_EQ(service->GuidesInUse(), 0);
}

TEST_F(CharacterGuides, AFreeArrowWhoseObjectWentIsReplaced) {
    service->RegisterGuideProvider(&first);
    CharacterGuideArrow* gone = &ArrowOf(first);
    service->UnregisterGuideProvider(&first);
    // From here on gone points to a destroyed component and must not be used. The test therefore
    // checks the object count and the new arrow's state; comparing addresses would prove nothing,
    // as memory can be reused.
    GameObject::DestroyImmediate(gone->GetGameObject());
    service->RegisterGuideProvider(&first);
    ASSERT_NE(service->GuideOf(&first), nullptr);
    EXPECT_EQ(ArrowObjects(), 1);
    EXPECT_TRUE(ArrowOf(first).GetGameObject().IsActiveSelf());
}

}  // namespace
}  // namespace Game::Character::Testing
