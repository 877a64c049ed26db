/*
 * Gives the attribute tests a fixture that wires a container around fakes and turns what the
 * attribute code announces into short strings that tests compare. A test calls Build once, which
 * registers the brokers, configs and fakes, lets the test add its own registrations, and then
 * subscribes two recorders to the finished container. After that, messages go in through Publish
 * or EnterState, time moves through Run and Advance, and results come out of TakeMessages.
 * Resolve, and the helpers that rest on it, need Build to have run, while MakeCharacter needs just
 * the scene loaded by the constructor.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Character/AttributeManager.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/requests/BaseAsyncAllRequestsHandler.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/character/api/AttributeModifiersConfig.h"
#include "game/character/api/AttributePersistenceEventArgs.h"
#include "game/character/api/CharacterAbilitiesAttributesConfig.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/gameservices/api/testing/FakeServerTimeService.h"
#include "game/profile/api/DefaultUserProfileData.h"
#include "game/profile/api/testing/FakeUserProfileManager.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/GameSettings.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/tower/api/TowerEventArgs.h"

namespace Game::Character::Testing {

// An engine on a stepped clock with one scene, the brokers the attribute services talk
// on, the settings hub, the profile store, the server clock and the local player as
// fakes, and the announcements of attribute changes and blocked starts recorded as text
// ("Energy 95 -5 value" for a relative change of Energy to 95 asked as -5).
class AttributesWorld : public ::testing::Test {
public:
    using Configure = std::function<void(Platform::Di::ContainerBuilder&)>;
    using PrepareFanOut =
        Base::Requests::IRegisterableAsyncAllRequestsHandler<Game::Startup::PrepareLocalPlayerRequestInput,
                                                             Game::Startup::PrepareLocalPlayerRequestOutput>;

    AttributesWorld() {
        engine.Get().Scenes().RegisterScene("Character", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Character");
    }
    // The recorders capture this fixture, so their subscriptions end before the container that
    // holds the brokers is disposed, and both go while the engine still exists. The null check
    // covers a test that never called Build.
    ~AttributesWorld() override {
        subscriptions.Dispose();
        if (container) container->Dispose();
    }

    // Builds the container; a test adds its own registrations first.
    void Build(const Configure& configure = {}) {
        // Each message type a resolved service publishes or subscribes to needs its broker
        // registered here or in configure, because the set of registrations is fixed once
        // builder.Build() runs.
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<AttributeChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<AbilityStartAttributeBlockedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<AbilityUsedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<LocalCharacterAttributesRestoredEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameSettingChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Auth::GameAuthStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerStatusChangedEventArgs>(builder, bus);
        builder.RegisterInstance(std::make_shared<Game::Startup::GameSettingsInitialConfig>());
        builder.Register<Game::Startup::GameSettings>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IGameSettings>();
        // These instances are shared pointers that the fixture also keeps as members, so a test
        // can adjust the object behind the pointer. Assigning a new pointer to the member after
        // Build leaves the container with the old object.
        builder.RegisterInstance(costs);
        builder.RegisterInstance(modifiers);
        builder.RegisterInstance(defaultProfile);
        builder.RegisterInstance(profiles).As<Game::Profile::IUserProfileManager>();
        builder.RegisterInstance(serverTime).As<Game::GameServices::IServerTimeService>();
        builder.RegisterInstance(player).As<IRoamingPlayer>();
        // Registered under its registerable interface, so that a test can resolve PrepareFanOut
        // and the services can add their handlers to the same singleton.
        builder
            .Register<Base::Requests::BaseAsyncAllRequestsHandler<Game::Startup::PrepareLocalPlayerRequestInput,
                                                                  Game::Startup::PrepareLocalPlayerRequestOutput>>(
                Platform::Di::Lifetime::Singleton)
            .As<PrepareFanOut>();
        // Runs after the fixture's own registrations and before the container is built, the last
        // moment at which a test can still add a service. An empty function is skipped, since
        // calling it would throw.
        if (configure) configure(builder);
        container = builder.Build();
        // The recorders are attached once the container exists, so anything announced while it is
        // being built is not in messages.
        subscriptions.Add(Resolve<Platform::Bus::ISubscriber<AttributeChangeEventArgs>>()->Subscribe(
            [this](const AttributeChangeEventArgs& args) {
                const auto* attribute = args.Attribute();
                // The line holds the name, the value after the change and the amount asked for
                // before clamping, so a gain of 5 on an Energy of 98 reads "Energy 100 5 value".
                // The flag words follow in the fixed order value, forced, client, and expected
                // strings must keep that order.
                std::string line =
                    attribute->Name() + " " + Number(attribute->Value()) + " " + Number(args.NonClampedChangedAmount());
                if (HasFlag(args.Flags(), CharacterAttributeModifyFlags::IsValueChange)) line += " value";
                if (HasFlag(args.Flags(), CharacterAttributeModifyFlags::ForceChange)) line += " forced";
                if (HasFlag(args.Flags(), CharacterAttributeModifyFlags::IsClientAuthored)) line += " client";
                messages.push_back(line);
            }));
        subscriptions.Add(Resolve<Platform::Bus::ISubscriber<AbilityStartAttributeBlockedEventArgs>>()->Subscribe(
            [this](const AbilityStartAttributeBlockedEventArgs& args) {
                messages.push_back("blocked " + args.AttributeName());
            }));
    }

    template <class T>
    std::shared_ptr<T> Resolve() {
        return container->Resolve<T>();
    }
    template <class T>
    void Publish(const T& message) {
        Resolve<Platform::Bus::IPublisher<T>>()->Publish(message);
    }
    // Publishes through the async publisher and steps the engine until the publication's task
    // completes, so handlers that the publication awaits have finished when this returns. Publish
    // above takes the plain publisher and steps no frames.
    void EnterState(std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args) {
        auto publisher = Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>();
        Run(publisher->PublishAsync(std::move(args), Platform::Async::CancellationToken::None()));
    }
    void Ready() { EnterState(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada")); }
    void Joining() { EnterState(std::make_shared<Game::Startup::GameJoiningGameWorldEventArgs>()); }
    void Preparing() { EnterState(std::make_shared<Game::Startup::PreparingGameLoadEventArgs>("student-ada")); }
    void Error() { EnterState(std::make_shared<Game::Startup::GameLoadErrorEventArgs>("lost", 1)); }
    void SetEnergyConsumptionDisabled(bool disabled) {
        Run(Resolve<Game::Startup::IGameSettings>()->SetDisableEnergyConsumptionAsync(disabled));
    }

    template <class T>
    T Run(Platform::Async::Task<T> task) {
        // The task is a by-value parameter, so it outlives the predicate that refers to it. Its
        // result is read after the stepping ends.
        engine.StepUntil([&task] { return task.IsCompleted(); }, 20);
        return task.GetResult();
    }
    void Run(Platform::Async::Task<void> task) {
        engine.StepUntil([&task] { return task.IsCompleted(); }, 20);
        task.GetResult();
    }
    // Steps whole frames of the given length until that much game time has passed.
    void Advance(double seconds, double frame = 5.0) {
        // The half-frame margin rounds to the nearest whole frame and absorbs rounding errors in
        // the running sum. With frames of 5, Advance(10) takes two steps, since 0 and 5 pass the
        // check and 10 + 2.5 does not; 12 seconds also give two steps and 13 give three.
        for (double passed = 0; passed + frame / 2 < seconds; passed += frame) engine.Step(frame);
    }

    // A character with the controller's attribute manager holding the three attributes.
    Platform::Engine::GameObject& MakeCharacter(float energy = 50, float luck = 0, float prosperity = 0) {
        // The arguments after each name are the starting value, the minimum and the maximum. The
        // order of the three calls matters, because tests expect to read the attributes back as
        // Energy, Luck, Prosperity.
        Platform::Engine::GameObject& object = scene->CreateGameObject("Character");
        auto* manager = object.AddComponent<Platform::Character::AttributeManager>();
        manager->AddAttribute("Energy", energy, 0, 100);
        manager->AddAttribute("Luck", luck, 0, 1000);
        manager->AddAttribute("Prosperity", prosperity, 0, 100);
        return object;
    }

    // Hands over the lines recorded so far and leaves the list empty, so each call covers what
    // happened since the one before. Tests also call it just to drop the messages of their own
    // setup.
    std::vector<std::string> TakeMessages() { return std::exchange(messages, {}); }

    // Static because it supplies the initializer of the engine member, at a time when the fixture
    // is still under construction. The limit has to stay above the longest frame a test steps, and
    // Advance alone uses 5 by default.
    static Platform::Engine::EngineOptions LongFrames() {
        Platform::Engine::EngineOptions options;
        options.MaximumDeltaTime = 60;
        return options;
    }
    static std::string Number(float value) {
        // std::to_string writes six decimals, so 95 arrives as "95.000000", loses its zeros to
        // become "95." and then loses the point. The point also stops the stripping, which is why
        // 100 stays "100" and does not shrink to "1". Amounts below the sixth decimal, such as
        // 1e-7, come out as "0".
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }

    Platform::Testing::ScopedRecordingLogHandler log;  // outlives the engine's teardown
    // Frames as long as a test steps them (half-second frames of a drain, minutes of a timer).
    Platform::Testing::SteppedEngine engine{LongFrames()};
    Platform::Physics::PhysicsWorld physics;
    // Borrowed from the engine's scene manager and set in the constructor.
    Platform::Engine::Scene* scene = nullptr;
    std::shared_ptr<CharacterAbilitiesAttributesConfig> costs = std::make_shared<CharacterAbilitiesAttributesConfig>();
    std::shared_ptr<AttributeModifiersConfig> modifiers = std::make_shared<AttributeModifiersConfig>();
    std::shared_ptr<Game::Profile::DefaultUserProfileData> defaultProfile =
        std::make_shared<Game::Profile::DefaultUserProfileData>();
    std::shared_ptr<Game::Profile::Testing::FakeUserProfileManager> profiles =
        std::make_shared<Game::Profile::Testing::FakeUserProfileManager>();
    std::shared_ptr<Game::GameServices::Testing::FakeServerTimeService> serverTime =
        std::make_shared<Game::GameServices::Testing::FakeServerTimeService>();
    std::shared_ptr<FakeRoamingPlayer> player = std::make_shared<FakeRoamingPlayer>();
    // Null until Build has run.
    std::shared_ptr<Platform::Di::Container> container;
    std::vector<std::string> messages;
    // Declared after messages and container, so it is destroyed before them.
    Platform::Bus::SubscriptionBag subscriptions;
};

}  // namespace Game::Character::Testing
