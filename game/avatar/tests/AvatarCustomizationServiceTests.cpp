/*
 * Drives the avatar customisation service through the module's own container registrations, with
 * fakes for the store, the reskinning, the reshapers and the local character. A test creates a
 * character and sends it through the prepare handlers, which gives the service an avatar entry for
 * it; it then starts and stops customisation directly, or through game states and despawn
 * messages. Results are read from the recorded announcements, the fake store, the reskin calls and
 * the service's avatar entries. Preparation comes before a start, because without a record on the
 * local avatar there is nothing to customise.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/requests/BaseAsyncAllRequestsHandler.h"
#include "game/avatar/AvatarCustomizationModuleLifetimeScope.h"
#include "game/avatar/AvatarCustomizationService.h"
#include "game/avatar/NewUserTasksRegistry.h"
#include "game/avatar/api/testing/FakeAvatarBodyMeshModifier.h"
#include "game/avatar/api/testing/FakeAvatarReskinService.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/profile/api/testing/FakeUserProfileManager.h"
#include "game/startup/api/testing/FakeStateContainer.h"

namespace Game::Avatar {
namespace {

using Game::Profile::AvatarCustomizationData;
using Game::Startup::PrepareLocalPlayerRequestInput;
using Game::Startup::PrepareLocalPlayerRequestOutput;
using PrepareHandlers =
    Base::Requests::BaseAsyncAllRequestsHandler<PrepareLocalPlayerRequestInput, PrepareLocalPlayerRequestOutput>;

// The module's registrations on real brokers and a stepped engine, over the fake store,
// local character, reshapers and reskin; every customisation announcement is kept.
struct AvatarWorld {
    AvatarWorld() {
        Engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        Scene = &Engine.Get().Scenes().LoadScene("World");
        // A recognisable name, so a test can see that a new student's look was taken from this
        // config.
        Config->DefaultCustomizationData.Hair = "Hair_Default";
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
        // One singleton under two types: handlers join through the interface, and Prepare invokes
        // them through the concrete type. Two separate objects would leave Prepare with no
        // handlers to ask.
        builder.Register<PrepareHandlers>(Platform::Di::Lifetime::Singleton)
            .AsSelf()
            .As<Base::Requests::IRegisterableAsyncAllRequestsHandler<PrepareLocalPlayerRequestInput,
                                                                     PrepareLocalPlayerRequestOutput>>();
        builder.Register<Game::Startup::Testing::FakeStateContainer>(Platform::Di::Lifetime::Singleton)
            .AsSelf()
            .As<Game::Startup::IStateContainer>();
        // These instances belong to the world, so a test can set them up before a call and read
        // what they recorded afterwards.
        builder.RegisterInstance(Profiles).As<Game::Profile::IUserProfileManager>();
        builder.RegisterInstance(Reskin).As<IAvatarReskinService>();
        builder.RegisterInstance(Local).As<Game::Character::IRoamingPlayer>();
        // The module brings a factory of its own when none is registered. The tests count
        // reshapers and restores through Made, so the fake has to be the one the service receives.
        builder.RegisterInstance(Modifiers).As<IAvatarBodyMeshModifierFactory>();
        AvatarCustomizationModuleLifetimeScope::Configure(builder, bus, Config);
        Container = builder.Build();
        State = Container->Resolve<Game::Startup::Testing::FakeStateContainer>();
        Service = Container->Resolve<AvatarCustomizationService>();
        Registry = Container->Resolve<INewUserTasksRegistry>();
        _events = Container->Resolve<Platform::Bus::ISubscriber<AvatarCustomizationStateChangeEventArgs>>()->Subscribe(
            [this](const AvatarCustomizationStateChangeEventArgs& args) {
                Events.push_back(args.State());
                // Announcements arrive as the base type. Only an end carries the record the
                // customisation started from, so EndStates grows with the ends and not with
                // Events.
                if (const auto* end = dynamic_cast<const AvatarCustomizationEndEventArgs*>(&args)) {
                    EndStates.push_back(end->StartState());
                }
            });
    }
    // The subscription goes before the container: its handler writes to this object's vectors, so
    // nothing announced during disposal should reach it.
    ~AvatarWorld() {
        _events.Dispose();
        Container->Dispose();
    }

    Platform::Engine::GameObject& Character(const char* name = "Ada") { return Scene->CreateGameObject(name); }

    // The local character spawned and prepared by the game load.
    PrepareLocalPlayerRequestOutput Prepare(Platform::Engine::GameObject& character,
                                            Platform::Async::CancellationToken token = {}) {
        // Set before the handlers run, so that the local-player fake already names the character
        // while they work.
        Local->character = &character;
        auto answers =
            Container->Resolve<PrepareHandlers>()->InvokeAllAsync(PrepareLocalPlayerRequestInput(&character), token);
        // The answers may need engine steps to complete, so the engine is stepped before the
        // result is read.
        Engine.StepUntil([&] { return answers.IsCompleted(); }, 10);
        const auto all = answers.GetResult();
        // No answer would mean the service never joined the handlers, and two that something
        // joined twice. This throws because a gtest ASSERT cannot be used in a function that
        // returns a value.
        if (all.size() != 1) throw std::logic_error("one preparation answer expected");
        return all[0];
    }
    void SetState(std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args) {
        auto done = State->SetGameStateAsync(std::move(args), {});
        Engine.StepUntil([&] { return done.IsCompleted(); }, 10);
    }
    void Ready() { SetState(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada")); }
    // The player event goes out on the broker of its base type, the one registered in the
    // constructor. Only the message says that the character left; its object stays in the scene.
    void Despawn(Platform::Engine::GameObject& character, bool isLocal) {
        Container->Resolve<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>>()->Publish(
            Game::World::PlayerSpawnEventArgs(&character, isLocal, Game::World::EntitySpawnEventType::DeSpawned));
    }
    // Null while nothing has been stored, which is how tests show that a cancel or a failed copy
    // wrote nothing.
    std::shared_ptr<AvatarCustomizationData> Saved() const { return Profiles->Stored<AvatarCustomizationData>(); }

    // Declared first and so destroyed last: the container, the service and the fakes that point at
    // characters go before the engine that holds the scene.
    Platform::Testing::SteppedEngine Engine;
    Platform::Engine::Scene* Scene = nullptr;
    std::shared_ptr<AvatarCustomizationConfig> Config = std::make_shared<AvatarCustomizationConfig>();
    std::shared_ptr<Game::Profile::Testing::FakeUserProfileManager> Profiles =
        std::make_shared<Game::Profile::Testing::FakeUserProfileManager>();
    std::shared_ptr<Testing::FakeAvatarReskinService> Reskin = std::make_shared<Testing::FakeAvatarReskinService>();
    std::shared_ptr<Game::Character::Testing::FakeRoamingPlayer> Local =
        std::make_shared<Game::Character::Testing::FakeRoamingPlayer>();
    std::shared_ptr<Testing::FakeAvatarBodyMeshModifierFactory> Modifiers =
        std::make_shared<Testing::FakeAvatarBodyMeshModifierFactory>();
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> State;
    std::shared_ptr<AvatarCustomizationService> Service;
    std::shared_ptr<INewUserTasksRegistry> Registry;
    std::vector<AvatarCustomizationState> Events;
    std::vector<std::shared_ptr<AvatarCustomizationData>> EndStates;

private:
    Platform::Bus::Subscription _events;
};

using States = std::vector<AvatarCustomizationState>;
constexpr auto Start = AvatarCustomizationState::Start;
constexpr auto End = AvatarCustomizationState::End;

// A student without a saved look gets a copy of the default, is a pending new user,
// customises by itself at GameReady, and the first save stores the flag false.
TEST(AvatarCustomizationService, ANewStudentGetsTheDefaultAndCustomisesAtGameReady) {
    AvatarWorld world;
    auto& ada = world.Character();
    EXPECT_TRUE(world.Prepare(ada).Success());
    const auto local = world.Service->GetLocalPlayer();
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->IsLocalPlayer);
    ASSERT_NE(local->AvatarCustomizationData, nullptr);
    EXPECT_EQ(local->AvatarCustomizationData->Hair, "Hair_Default");
    // The record is edited in place later, so sharing the config's own instance would change the
    // default for the next new student.
    EXPECT_NE(local->AvatarCustomizationData.get(), &world.Config->DefaultCustomizationData);
    // Loading alone writes nothing; the default look reaches the store only with a save.
    EXPECT_EQ(world.Saved(), nullptr);
    ASSERT_EQ(world.Reskin->Reskins.size(), 1u);
    EXPECT_EQ(world.Reskin->Reskins[0].Data, local->AvatarCustomizationData);
    EXPECT_TRUE(world.Registry->IsAnyNewUserTaskPending());

    world.Ready();
    EXPECT_TRUE(world.Service->IsCustomizing());
    EXPECT_EQ(world.Events, States{Start});
    // The start has put a working copy on the avatar, so the record is read from local again here.
    // A pointer kept from before Ready would name the old record, and an edit to it would not be
    // saved.
    local->AvatarCustomizationData->Hair = "Hair_Bun";
    world.Service->StopCustomization(true);
    // The extra parentheses keep the macro from splitting the list at its comma; a list of one
    // state needs none.
    EXPECT_EQ(world.Events, (States{Start, End}));
    ASSERT_NE(world.Saved(), nullptr);
    EXPECT_FALSE(world.Saved()->IsFirstTimeUser());
    EXPECT_EQ(world.Saved()->Hair, "Hair_Bun");
    EXPECT_FALSE(world.Profiles->Storage.begin()->second.contains("SaveKey"));
    EXPECT_FALSE(world.Registry->IsAnyNewUserTaskPending());

    // Saved once, GameReady again starts nothing.
    world.Ready();
    EXPECT_FALSE(world.Service->IsCustomizing());
}

// A saved look loads as it is; a returning student has no task and starts nothing.
TEST(AvatarCustomizationService, ASavedLookLoadsAndStartsNothing) {
    AvatarWorld world;
    AvatarCustomizationData saved;
    saved.Hair = "Hair_Mohawk";
    // This flag is what makes the student a returning one. The hair differs from Hair_Default, so
    // the check below can tell the stored record from the configured default.
    saved.FirstTimeUser = false;
    world.Profiles->Store(saved);
    auto& ada = world.Character();
    EXPECT_TRUE(world.Prepare(ada).Success());
    EXPECT_EQ(world.Service->GetLocalPlayer()->AvatarCustomizationData->Hair, "Hair_Mohawk");
    world.Ready();
    EXPECT_FALSE(world.Service->IsCustomizing());
    EXPECT_TRUE(world.Events.empty());
}

// A failed or cancelled load goes on without a look: nothing applied, no task, nothing
// to customise.
TEST(AvatarCustomizationService, AFailedLoadLeavesTheAvatarWithoutALook) {
    struct Case {
        const char* Name;
        bool NotFound;
        bool Cancelled;
    };
    for (const Case& c : {Case{"not found", true, false}, Case{"cancelled", false, true}}) {
        SCOPED_TRACE(c.Name);
        AvatarWorld world;
        world.Profiles->NeverFound = c.NotFound;
        Platform::Async::CancellationTokenSource cancel;
        // Cancelled before the call, so the load meets a token that is already cancelled.
        if (c.Cancelled) cancel.Cancel();
        auto& ada = world.Character();
        const auto answer = world.Prepare(ada, cancel.Token());
        EXPECT_FALSE(answer.Success());
        // The answer reports the failure but does not ask for the game load to be aborted, so a
        // student can still enter without a look.
        EXPECT_FALSE(answer.AbortLoadIfFailed());
        try {
            // An exception pointer gives no access to its message until it is rethrown. Both cases
            // must end in the same message, whatever the cause was.
            std::rethrow_exception(answer.Exception());
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), "Failed to download and apply avatar customization data");
        }
        // The avatar entry is made even though the load failed; only its record is null. The start
        // and stop below have to cope with that state.
        ASSERT_NE(world.Service->GetLocalPlayer(), nullptr);
        EXPECT_EQ(world.Service->GetLocalPlayer()->AvatarCustomizationData, nullptr);
        EXPECT_TRUE(world.Reskin->Reskins.empty());
        EXPECT_FALSE(world.Service->IsNewUserTaskPending());
        world.Service->StartCustomization();
        world.Service->StopCustomization(false);
        EXPECT_TRUE(world.Events.empty());
    }
}

// A cancel puts back the very record the avatar held and applies it; the end carries
// that record after a save too. A second start changes nothing.
TEST(AvatarCustomizationService, CancelRestoresTheRecordObjectAndEndsCarryIt) {
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "cancel");
        AvatarWorld world;
        auto& ada = world.Character();
        world.Prepare(ada);
        const auto local = world.Service->GetLocalPlayer();
        const auto before = local->AvatarCustomizationData;
        world.Service->StartCustomization();
        const auto copy = local->AvatarCustomizationData;
        // Starting swaps in a copy, so edits leave the earlier record as it was and a cancel only
        // has to put the old pointer back.
        EXPECT_NE(copy, before);
        // Were a second start to copy again, the edited copy would become the record to return to,
        // and a cancel would no longer undo the edits.
        world.Service->StartCustomization();
        EXPECT_EQ(local->AvatarCustomizationData, copy);
        copy->Femininity = 0.9f;
        world.Service->StopCustomization(save);
        // Compared by pointer: a save keeps the copy as the live record, while a cancel brings
        // back the same object and not an equal one.
        EXPECT_EQ(local->AvatarCustomizationData, save ? copy : before);
        // The last reskin must use the record now held; after a cancel this is what takes the
        // previewed look off the model.
        EXPECT_EQ(world.Reskin->Reskins.back().Data, local->AvatarCustomizationData);
        EXPECT_EQ(world.Events, (States{Start, End}));
        ASSERT_EQ(world.EndStates.size(), 1u);
        EXPECT_EQ(world.EndStates[0], before);
        EXPECT_EQ(world.Saved() != nullptr, save);
        // A stop with nothing running announces nothing.
        world.Service->StopCustomization(false);
        EXPECT_EQ(world.Events.size(), 2u);
    }
}

// Every state but GameReady cancels a running customisation; GameReady never stops one.
TEST(AvatarCustomizationService, OnlyGameReadyKeepsACustomisationRunning) {
    AvatarWorld world;
    auto& ada = world.Character();
    world.Prepare(ada);
    world.Ready();
    ASSERT_TRUE(world.Service->IsCustomizing());
    // Already customising, so this must neither end it nor announce a second start; the exact
    // event list below would show either.
    world.Ready();
    EXPECT_TRUE(world.Service->IsCustomizing());
    // One state stands in here for those other than GameReady.
    world.SetState(std::make_shared<Game::Startup::GameJoiningGameWorldEventArgs>());
    EXPECT_FALSE(world.Service->IsCustomizing());
    EXPECT_EQ(world.Events, (States{Start, End}));
    // An end forced by a state change counts as a cancel, so the edits are not stored.
    EXPECT_EQ(world.Saved(), nullptr);
}

// A failed copy starts nothing and announces nothing; the next stop clears the mark
// quietly, and a later start works.
TEST(AvatarCustomizationService, AFailedCopyStartsNothing) {
    AvatarWorld world;
    auto& ada = world.Character();
    world.Prepare(ada);
    world.Profiles->CloneFails = true;
    world.Service->StartCustomization();
    // The mark is set although no start was announced, so IsCustomizing alone does not prove that
    // a working copy exists.
    EXPECT_TRUE(world.Service->IsCustomizing());
    // A save is asked for, yet there is no copy to save: the mark is cleared, no end is announced
    // and the store stays empty.
    world.Service->StopCustomization(true);
    EXPECT_FALSE(world.Service->IsCustomizing());
    EXPECT_TRUE(world.Events.empty());
    EXPECT_EQ(world.Saved(), nullptr);
    world.Profiles->CloneFails = false;
    world.Service->StartCustomization();
    EXPECT_EQ(world.Events, States{Start});
}

// The local character leaving during a customisation: the customisation ends first
// (announced, record restored), then the model gets its own mesh back and the entry
// goes, even when the local-player service already forgot the character.
TEST(AvatarCustomizationService, ALocalDespawnDuringACustomisationEndsItFirst) {
    for (const bool forgotten : {false, true}) {
        SCOPED_TRACE(forgotten ? "local character already forgotten" : "local character known");
        AvatarWorld world;
        auto& ada = world.Character();
        world.Prepare(ada);
        const auto local = world.Service->GetLocalPlayer();
        const auto before = local->AvatarCustomizationData;
        // Filled from inside the end announcement, to catch whether the avatar was still
        // registered at that moment. A check after the despawn could only show that it is gone,
        // not which came first.
        std::vector<bool> registeredAtEnd;
        auto watch =
            world.Container->Resolve<Platform::Bus::ISubscriber<AvatarCustomizationStateChangeEventArgs>>()->Subscribe(
                [&](const AvatarCustomizationStateChangeEventArgs& args) {
                    std::shared_ptr<WorldAvatar> found;
                    if (args.State() == End)
                        registeredAtEnd.push_back(
                            world.Service->TryGetCharacterAvatar(args.Avatar()->AvatarObject.Get(), found));
                });
        world.Service->StartCustomization();
        // With the local-player fake emptied, the service has to know from its own entry or from
        // the event that its customised avatar is leaving.
        if (forgotten) world.Local->character = nullptr;
        world.Despawn(ada, true);
        watch.Dispose();
        EXPECT_FALSE(world.Service->IsCustomizing());
        EXPECT_EQ(world.Events, (States{Start, End}));
        // A single true: one end was announced, and the entry could still be looked up while its
        // subscribers ran.
        EXPECT_EQ(registeredAtEnd, std::vector<bool>{true});
        EXPECT_EQ(local->AvatarCustomizationData, before);
        ASSERT_EQ(world.Modifiers->Made.size(), 1u);
        // Exactly one restore, so ending the customisation and removing the entry must not both
        // put the mesh back.
        EXPECT_EQ(world.Modifiers->Made[0]->Restores, 1);
        std::shared_ptr<WorldAvatar> found;
        // Ada's object still exists, so a failed lookup means that the entry itself was removed.
        EXPECT_FALSE(world.Service->TryGetCharacterAvatar(&ada, found));
        // Nothing is left running: a new character customises again.
        auto& again = world.Character("Ada again");
        world.Prepare(again);
        // A mark left over from the first customisation would turn this into a second start, which
        // changes nothing, and the last Start would be missing.
        world.Service->StartCustomization();
        EXPECT_EQ(world.Events, (States{Start, End, Start}));
    }
}

// The registry: one entry a character, replaced in place; remote characters leave it
// on their despawn without touching the local customisation; gone objects have none.
TEST(AvatarCustomizationService, TheRegistryHoldsOneAvatarACharacter) {
    AvatarWorld world;
    auto& ada = world.Character("Ada");
    auto& ben = world.Character("Ben");
    world.Prepare(ada);
    auto first = std::make_shared<AvatarCustomizationData>();
    auto second = std::make_shared<AvatarCustomizationData>();
    const auto made = world.Service->GetOrCreateCharacterAvatar(&ben, first, false);
    // Same character with other data and another flag: the entry object stays and its fields are
    // overwritten, so holders of the earlier pointer see the new values.
    const auto again = world.Service->GetOrCreateCharacterAvatar(&ben, second, true);
    EXPECT_EQ(made, again);
    EXPECT_EQ(again->AvatarCustomizationData, second);
    EXPECT_TRUE(again->IsLocalPlayer);
    // Put back by hand, so that Ada's is again the only entry marked local before Ben leaves as a
    // remote character.
    again->IsLocalPlayer = false;
    // One reshaper for Ada and one for Ben; replacing Ben's data made no third. Ada was prepared
    // first, so Made[1] is Ben's.
    EXPECT_EQ(world.Modifiers->Made.size(), 2u);

    world.Service->StartCustomization();
    world.Despawn(ben, false);
    EXPECT_TRUE(world.Service->IsCustomizing());
    EXPECT_EQ(world.Modifiers->Made[1]->Restores, 1);
    std::shared_ptr<WorldAvatar> found;
    EXPECT_FALSE(world.Service->TryGetCharacterAvatar(&ben, found));
    EXPECT_EQ(found, nullptr);
    // Null is an ordinary miss: the lookup answers false, and the create call returns null without
    // making an entry.
    EXPECT_FALSE(world.Service->TryGetCharacterAvatar(nullptr, found));
    EXPECT_EQ(world.Service->GetOrCreateCharacterAvatar(nullptr, first, false), nullptr);

    // A character destroyed without a despawn is no longer found.
    auto& cid = world.Character("Cid");
    world.Service->GetOrCreateCharacterAvatar(&cid, first, false);
    Platform::Engine::GameObject::DestroyImmediate(cid);
    // No despawn was published, so no event removed the entry; the lookup itself has to notice
    // that the object is gone.
    EXPECT_FALSE(world.Service->TryGetCharacterAvatar(&cid, found));
}

// The plain registry asks every provider and forgets the ones that left; the service
// leaves it when disposed.
TEST(NewUserTasksRegistry, AsksEveryProviderThatJoined) {
    struct Provider final : INewUserTaskProvider {
        bool Pending = false;
        bool IsNewUserTaskPending() const override { return Pending; }
    };
    NewUserTasksRegistry registry;
    Provider a, b;
    registry.Register(&a);
    registry.Register(&a);
    registry.Register(&b);
    registry.Register(nullptr);
    // Joining twice and registering null must not disturb the answer, which stays false while no
    // provider has a task.
    EXPECT_FALSE(registry.IsAnyNewUserTaskPending());
    b.Pending = true;
    EXPECT_TRUE(registry.IsAnyNewUserTaskPending());
    // b is still pending when it leaves, so the false answer below can only come from its removal.
    registry.Unregister(&b);
    EXPECT_FALSE(registry.IsAnyNewUserTaskPending());

    AvatarWorld world;
    auto& ada = world.Character();
    world.Prepare(ada);
    EXPECT_TRUE(world.Registry->IsAnyNewUserTaskPending());
    // Disposed while the new student's task is still open: nothing was saved, so the answer turns
    // false because the service left the registry.
    world.Service->Dispose();
    EXPECT_FALSE(world.Registry->IsAnyNewUserTaskPending());
}

}  // namespace
}  // namespace Game::Avatar
