/*
 * Sets up a complete small world in which a KorvoTowerBuilder can run without the rest of the
 * game. The constructor makes the scene, ground and towers, fills the configuration, registers
 * everything in a container, injects the world objects and only then creates the builder. Tests
 * drive it either by calling the builder through Generate and Run, or by publishing the load,
 * state and base events it listens to. Services are held by shared pointer both here and in the
 * container, so a test can change or inspect them while the builder uses them.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/platformdata/api/StudentData/GameStudentDataLoadedEventArgs.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/Settings/GameSettings.h"
#include "game/tower/Builder/KorvoTowerBuilder.h"
#include "game/tower/Builder/TowerBuilderConfig.h"
#include "game/tower/Entities/KorvoTower.h"
#include "game/tower/TowerContent.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/tower/api/testing/FakeTowerDownloaderService.h"
#include "game/tower/api/testing/FakeTowerSearchService.h"
#include "game/tower/api/testing/FakeWorldCamera.h"
#include "game/tower/tests/TowerWorld.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/testing/RecordingNotifications.h"

namespace Game::Tower::Testing {

// The state the builder reads: single player or multiplayer, as the test says.
class BuilderStateContainer final : public Game::Startup::IStateContainer {
public:
    // Written by the world's constructor before the builder exists, so the mode is settled from
    // the builder's start.
    bool Multiplayer = false;

    // No student comes from here. It travels with the loaded event or as an argument of the build
    // call.
    std::shared_ptr<Game::PlatformData::LumenspireStudent> CurrentStudent() const override { return nullptr; }
    void SetCurrentStudent(std::shared_ptr<Game::PlatformData::LumenspireStudent>) override {}
    std::shared_ptr<Game::PlatformData::User> CurrentUser() const override { return nullptr; }
    void SetCurrentUser(std::shared_ptr<Game::PlatformData::User>) override {}
    const std::vector<Game::PlatformData::StudentUser>& Friends() const override { return _friends; }
    void SetFriends(std::vector<Game::PlatformData::StudentUser>) override {}
    bool IsMultiplayer() const override { return Multiplayer; }
    bool IsQuitting() const override { return false; }
    bool WantsToQuit() const override { return false; }
    // A fixed answer: EnterGameState publishes a state change but does not alter what this
    // returns.
    Game::Startup::GameState GameState() const override { return Game::Startup::GameState::GameReady; }
    Platform::Async::Task<void> SetGameStateAsync(std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs>,
                                                  Platform::Async::CancellationToken) override {
        return Platform::Async::CompletedTask();
    }

private:
    // Stays empty, as SetFriends ignores its argument. It exists because Friends returns a
    // reference and needs an object that outlives the call.
    std::vector<Game::PlatformData::StudentUser> _friends;
};

// A world scene on a stepped clock with flat ground (top at height 0, on the snap layer),
// the own tower and the wind from the world content, and the builder over the services it
// reads: settings, the game configuration, a held or queued downloader, recorded
// notifications. Status changes are recorded as "<state> <trigger>".
class TowerBuilderWorld {
public:
    static constexpr int GroundLayer = 8;

    explicit TowerBuilderWorld(bool multiplayer = false) {
        // The scene has to be registered before it can be loaded. Its setup function is empty, so
        // the ground and towers below are placed by hand.
        engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("World");
        Platform::Engine::GameObject& ground = scene->CreateGameObject("Ground");
        ground.SetLayer(GroundLayer);
        // The box is 10 high and centred at -5, so its top lies at 0. It reaches 1000 to each
        // side, well past the positions the tests use.
        ground.GetTransform().SetPosition({0, -5, 0});
        ground.AddComponent<Platform::Physics::BoxCollider>()->SetSize({2000, 10, 2000});
        const std::vector<Platform::Engine::GameObject*> worldObjects = TowerContent::BuildWorldTowers(*scene);
        // Relies on the own tower coming first in the list of world objects.
        own = worldObjects.front()->GetComponent<PlayerKorvoTower>();

        // The mask holds one bit per layer, so layer 8 becomes 1 << 8 = 256. The ground must be on
        // that layer for towers to snap to it.
        config->TowerSnapLayerMask = 1 << GroundLayer;
        TowerContent::FillBuilderTemplates(*config);
        gameConfig->LocalTowerRepaintConfig = {false, true};
        gameConfig->ForeignTowersRepaintConfig = {false, true};
        texts->LocalTowerIsReadyMsg.defaultValue = "Your tower is ready";
        // The placeholder is filled with the owner, as in "The tower of friend-7 is ready".
        texts->RemoteTowerIsReadyMsg.defaultValue = "The tower of {0} is ready";
        state->Multiplayer = multiplayer;

        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        RegisterTowerEntityServices(builder, bus, std::make_shared<FakeTowerSearchService>(),
                                    std::make_shared<FakeWorldCamera>());
        Platform::Bus::RegisterMessageBroker<Game::PlatformData::GameStudentDataLoadedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<TowerBaseReadyEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<StandaloneTowerEventArgs>(builder, bus);
        builder.RegisterInstance(config);
        builder.RegisterInstance(gameConfig);
        builder.RegisterInstance(texts);
        builder.RegisterInstance(notifications).As<Game::UI::INotificationService>();
        builder.RegisterInstance(downloader).As<ITowerDownloaderService>();
        builder.RegisterInstance(state).As<Game::Startup::IStateContainer>();
        // The aliasing constructor with an empty owner makes a pointer that refers to the tower
        // without owning it. The tower belongs to its scene, and an owning pointer here would
        // delete it a second time.
        builder.RegisterInstance(std::shared_ptr<PlayerKorvoTower>(std::shared_ptr<void>(), own)).As<IPlayerTower>();
        container = builder.Build();
        // The towers get their services before the builder is created, so it starts with objects
        // that are ready for use.
        for (Platform::Engine::GameObject* object : worldObjects) container->InjectGameObject(*object);
        towerBuilder = std::make_unique<KorvoTowerBuilder>(*container);
        // The callback captures this, so the subscription must not outlive the world. It is kept
        // in _status for that reason.
        _status = container->Resolve<Platform::Bus::ISubscriber<TowerStatusChangedEventArgs>>()->Subscribe(
            [this](const TowerStatusChangedEventArgs& args) {
                statuses.push_back(std::string(DisplayName(args.State())) + " " +
                                   std::to_string(static_cast<int>(args.ChangeTrigger())));
            });
    }
    // Goes down in the reverse order of use: the status callback first, so it cannot write to the
    // list during teardown, then the builder, then the container it was made from. The scene and
    // engine are members and follow after this body.
    ~TowerBuilderWorld() {
        _status = {};
        towerBuilder.reset();
        container->Dispose();
    }
    // A copy would share a callback that still points at the first world. Declaring these also
    // keeps the compiler from adding move operations.
    TowerBuilderWorld(const TowerBuilderWorld&) = delete;
    TowerBuilderWorld& operator=(const TowerBuilderWorld&) = delete;

    // Steps the engine until the task is done or the limit of 50 is reached, then takes its
    // result. The lambda may refer to the task because this function owns it until it returns.
    template <typename T>
    T Run(Platform::Async::Task<T> task) {
        engine.StepUntil([&task] { return task.IsCompleted(); }, 50);
        return task.GetResult();
    }
    // For a task without a value both overloads fit, and the compiler prefers the one that is not
    // a template.
    void Run(Platform::Async::Task<void> task) {
        engine.StepUntil([&task] { return task.IsCompleted(); }, 50);
        task.GetResult();
    }
    // Waits for the publishing task, so a test can check the handlers' work on the next line, as
    // the single player load does with its finished tower.
    template <typename T>
    void PublishAsync(std::shared_ptr<const T> message, Platform::Async::CancellationToken token = {}) {
        Run(container->Resolve<Platform::Bus::IAsyncPublisher<T>>()->PublishAsync(std::move(message), token));
    }
    // Nothing is stepped here: work that a handler starts and that needs further engine steps is
    // still open when this returns.
    template <typename T>
    void Publish(const T& message) {
        container->Resolve<Platform::Bus::IPublisher<T>>()->Publish(message);
    }
    void LoadStudentData(std::shared_ptr<Game::PlatformData::LumenspireStack> stack,
                         Platform::Async::CancellationToken token = {}) {
        PublishAsync(std::make_shared<const Game::PlatformData::GameStudentDataLoadedEventArgs>(student, std::nullopt,
                                                                                                std::move(stack)),
                     token);
    }
    void EnterGameState(Game::Startup::GameState gameState) {
        // The local subclass passes the state to the base constructor.
        struct StateArgs final : Game::Startup::GameLoadStateChangeEventArgs {
            explicit StateArgs(Game::Startup::GameState s) : GameLoadStateChangeEventArgs(s) {}
        };
        // The type is named explicitly because deduction would choose StateArgs, and the message
        // would then go out under a type other than the base event.
        PublishAsync<Game::Startup::GameLoadStateChangeEventArgs>(std::make_shared<const StateArgs>(gameState));
    }
    // A tower base of the local player (or of another) standing at the position.
    void BaseReady(Platform::Engine::Vector3 at, bool local = true) {
        // Each call adds another object that stays in the scene, so the bases also add to
        // ObjectCount.
        Platform::Engine::GameObject& base = scene->CreateGameObject("Base");
        base.GetTransform().SetPosition(at);
        Publish(TowerBaseReadyEventArgs(&base, "student", local, nullptr));
        // The event is published without waiting, so these steps give the builder time to place or
        // build the tower.
        engine.Steps(3);
    }
    // Returns the builder's own verdict: true for a tower that was built, false for one that was
    // refused, as with a stack without grades. The token at the end cannot be cancelled.
    bool Generate(IKorvoTower& tower, std::shared_ptr<Game::PlatformData::LumenspireStack> stack, bool useAll = true,
                  bool cutoff = false) {
        return Run(towerBuilder->GenerateTowerAsync(tower, student, std::move(stack), TowerGenerationFlags::None,
                                                    BlockObjectKind::Normal, 0, useAll, cutoff, {}));
    }
    // The shared pointer is a temporary, so the reference holds only as long as the container
    // keeps the settings.
    Game::Startup::IGameSettings& Settings() { return *container->Resolve<Game::Startup::IGameSettings>(); }
    // Every object of the scene, inactive ones included.
    int ObjectCount() const {
        int count = 0;
        for (Platform::Engine::GameObject* root : scene->GetRootGameObjects()) count += Count(root->GetTransform());
        return count;
    }

    // Declared first and therefore destroyed last: the scene, the own tower and the ground live in
    // it and are held here only as plain pointers or not at all.
    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
    // As a member it exists before the constructor body adds the ground's collider.
    Platform::Physics::PhysicsWorld physics;
    PlayerKorvoTower* own = nullptr;
    std::shared_ptr<TowerBuilderConfig> config = std::make_shared<TowerBuilderConfig>();
    std::shared_ptr<Game::Startup::GameConfig> gameConfig = std::make_shared<Game::Startup::GameConfig>();
    std::shared_ptr<Game::UI::LocalizationDatabase> texts = std::make_shared<Game::UI::LocalizationDatabase>();
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    std::shared_ptr<FakeTowerDownloaderService> downloader = std::make_shared<FakeTowerDownloaderService>();
    std::shared_ptr<BuilderStateContainer> state = std::make_shared<BuilderStateContainer>();
    // Has only an id. One object serves both the load event and Generate, so names a test sets on
    // it are seen in later builds.
    std::shared_ptr<Game::PlatformData::LumenspireStudent> student = [] {
        auto made = std::make_shared<Game::PlatformData::LumenspireStudent>();
        made->StudentId = "student-1";
        return made;
    }();
    std::shared_ptr<Platform::Di::Container> container;
    std::unique_ptr<KorvoTowerBuilder> towerBuilder;
    // Oldest first, such as "Creating Tower 0" and then "Tower is Ready 0". It keeps growing until
    // a test clears it.
    std::vector<std::string> statuses;

private:
    // Counts the object itself plus everything below it, so a leaf gives 1 and a parent of two
    // leaves gives 3. Activity is not looked at, which keeps pooled objects in the sum.
    static int Count(const Platform::Engine::Transform& transform) {
        int count = 1;
        for (int i = 0; i < transform.ChildCount(); ++i) count += Count(*transform.GetChild(i));
        return count;
    }
    Platform::Bus::Subscription _status;
};

}  // namespace Game::Tower::Testing
