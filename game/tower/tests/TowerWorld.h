#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/input/api/InputEventArgs.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/GameSettings.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/tower/Entities/BlockInput.h"
#include "game/tower/Entities/KorvoTower.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/Entities/TowerBlockGroup.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/tower/api/testing/FakeTowerSearchService.h"
#include "game/tower/api/testing/FakeWorldCamera.h"
#include "game/tower/tests/CameraUpdateBracketStandIn.h"
#include "game/world/api/Cameras/CameraUpdateEvents.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Tower::Testing {

using Game::PlatformData::LumenspireStack;
using Game::PlatformData::LumenspireStackStandard;

// A stack of grades bottom first, each named "G<i>" with its standards "<prefix><i>.<j>"
// in one course named "Course <i>"; the first recommended id, when given, with its intent,
// else none.
inline std::shared_ptr<LumenspireStack> MakeStack(
    const std::vector<int>& standardsPerGrade, const std::string& prefix = "s",
    std::optional<std::string> recommended = std::nullopt,
    Game::PlatformData::StandardBasedStudentRecommendationsIntent intent =
        Game::PlatformData::StandardBasedStudentRecommendationsIntent::Learn) {
    auto stack = std::make_shared<LumenspireStack>();
    stack->Grades.emplace();
    for (std::size_t g = 0; g < standardsPerGrade.size(); ++g) {
        Game::PlatformData::LumenspireStackCluster cluster;
        cluster.Standards.emplace();
        for (int s = 0; s < standardsPerGrade[g]; ++s) {
            LumenspireStackStandard standard;
            standard.PlatformStandardId = prefix + std::to_string(g) + "." + std::to_string(s);
            cluster.Standards->push_back(standard);
        }
        Game::PlatformData::LumenspireStackDomain domain;
        domain.Clusters.emplace({cluster});
        Game::PlatformData::LumenspireStackCourse course;
        course.Name = "Course " + std::to_string(g);
        course.Domains.emplace({domain});
        Game::PlatformData::LumenspireStackGrade grade;
        grade.Name = "G" + std::to_string(g);
        grade.Courses.emplace({course});
        stack->Grades->push_back(std::move(grade));
    }
    if (recommended) {
        stack->NextRecommendedSteps.emplace();
        stack->NextRecommendedSteps->Intent = intent;
        Game::PlatformData::LumenspireStackRecommendedStandard entry;
        entry.PlatformStandardId = recommended;
        stack->NextRecommendedSteps->Recommendations.emplace({entry});
    }
    // As a read stack is: the wire lists grades top first and the reading turns them
    // bottom first with the derived lists and the recommendation in place.
    std::reverse(stack->Grades->begin(), stack->Grades->end());
    stack->OnPostDeserialize();
    // Without a recommended id the model would point at the lowest open standard; these
    // fixtures mean "nothing recommended".
    if (!recommended) stack->Recommendation = {};
    return stack;
}

// Every standard of a grade in wire order.
inline std::vector<LumenspireStackStandard*> StandardsOf(Game::PlatformData::LumenspireStackGrade& grade) {
    std::vector<LumenspireStackStandard*> standards;
    for (auto& course : *grade.Courses) {
        for (auto& domain : *course.Domains) {
            for (auto& cluster : *domain.Clusters) {
                for (auto& standard : *cluster.Standards) standards.push_back(&standard);
            }
        }
    }
    return standards;
}

// Makes a standard completed now: learned, mastered to 100, with an app timestamp.
inline void Complete(LumenspireStackStandard& standard) {
    standard.State = Game::PlatformData::LumenspireStackStandardState::Learned;
    standard.DataSources.emplace();
    standard.DataSources->App.emplace();
    standard.DataSources->App->MasteryPercentage = 100.0f;
    standard.DataSources->App->Timestamp = Base::Results::UtcNow();
}

// The brokers the tower entities talk on (settings and game-load changes, tower status,
// block and grade selection, pointer input, spawn announcements) and the services they
// resolve: the settings hub, the search and the world camera.
inline void RegisterTowerEntityServices(Platform::Di::ContainerBuilder& builder,
                                        const Platform::Bus::MessageBusOptions& bus,
                                        std::shared_ptr<FakeTowerSearchService> search,
                                        std::shared_ptr<FakeWorldCamera> camera) {
    Platform::Bus::RegisterMessageBroker<Game::Startup::GameSettingChangedEventArgs>(builder, bus);
    Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
    Platform::Bus::RegisterMessageBroker<TowerStatusChangedEventArgs>(builder, bus);
    Platform::Bus::RegisterMessageBroker<BlockSelectionEventArgs>(builder, bus);
    Platform::Bus::RegisterMessageBroker<BlockGroupSelectionEventArgs>(builder, bus);
    Platform::Bus::RegisterMessageBroker<Game::Input::BlockInputEventArgs>(builder, bus);
    Platform::Bus::RegisterMessageBroker<Game::Input::WorldInputEventArgs>(builder, bus);
    Platform::Bus::RegisterMessageBroker<Game::Input::GradeStackInputEventArgs>(builder, bus);
    Platform::Bus::RegisterMessageBroker<Game::World::EntityPreSpawnEventArgs>(builder, bus);
    builder.RegisterInstance(std::make_shared<Game::Startup::GameSettingsInitialConfig>());
    builder.Register<Game::Startup::GameSettings>(Platform::Di::Lifetime::Singleton).As<Game::Startup::IGameSettings>();
    builder.RegisterInstance(std::move(search)).As<ITowerSearchService>();
    builder.RegisterInstance(std::move(camera)).As<IWorldCamera>();
}

// An engine on a stepped clock with one scene, the brokers the tower entities talk on,
// the settings hub, a search and a world camera set by the test, and pools of groups,
// rows and blocks (a block carries its five indicators, a box collider, one object shown
// while visible and a pointer input) from which Build fills a tower the way the builder
// does: a group per grade, a row per three blocks, each block repainted with the tower's
// selection. Selection, grade and status messages are recorded as text.
class TowerWorld {
public:
    // What a test adds to the container (its own brokers, services and fakes) before it is built.
    using Configure = std::function<void(Platform::Di::ContainerBuilder&, const Platform::Bus::MessageBusOptions&)>;

    explicit TowerWorld(const Configure& configure = {}) {
        engine.Get().Scenes().RegisterScene("Towers", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Towers");

        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        RegisterTowerEntityServices(builder, bus, search, camera);
        builder.RegisterInstance(cameraEvents);
        if (configure) configure(builder, bus);
        container = builder.Build();
        scene->CreateGameObject("Camera updater").AddComponent<CameraUpdateBracketStandIn>()->events = cameraEvents;
        Record();
    }
    ~TowerWorld() {
        _recorders.clear();
        container->Dispose();
    }
    TowerWorld(const TowerWorld&) = delete;
    TowerWorld& operator=(const TowerWorld&) = delete;

    template <class TTower>
    TTower& MakeTower(const std::string& name) {
        Platform::Engine::GameObject& object = scene->CreateGameObject(name);
        auto* tower = object.AddComponent<TTower>();
        Platform::Engine::GameObject& center = scene->CreateGameObject(name + " center");
        center.GetTransform().SetParent(&object.GetTransform(), false);
        tower->centerOfMass = &center.GetTransform();
        container->InjectGameObject(object);
        return *tower;
    }

    // Fills the tower from a new default stack as the builder does; every block from the
    // lockFrom-th on (counted from the bottom) is locked, none by default.
    void Build(KorvoTower& tower, std::shared_ptr<LumenspireStack> stack, int lockFrom = -1,
               std::shared_ptr<const Game::PlatformData::LumenspireStudent> owner = nullptr) {
        tower.Clear();
        tower.Initialize(stack, owner ? owner : std::make_shared<Game::PlatformData::LumenspireStudent>());
        Repaint(tower, lockFrom);
    }
    // Lays the tower's active stack out again, keeping its stacks, owner and selection.
    void Repaint(KorvoTower& tower, int lockFrom = -1) {
        tower.Clear();
        IKorvoTower::Stack stack;
        tower.TrySetActiveStack(stack);
        int created = 0;
        int rowIndex = 0;
        TowerRow* row = nullptr;
        for (auto& grade : *stack->Grades) {
            auto group = _groups.GetPooled();
            TowerBlockGroup* groupItem = group.Item();
            tower.AddTowerBlockGroup(std::move(group));
            groupItem->Repaint(&tower, &grade);
            for (LumenspireStackStandard* standard : StandardsOf(grade)) {
                if (created % 3 == 0) {
                    auto pooledRow = _rows.GetPooled();
                    row = pooledRow.Item();
                    tower.AddRow(std::move(pooledRow));
                    row->Repaint(&tower, rowIndex++);
                    row->GetTransform().SetLocalPosition({0, static_cast<float>(rowIndex), 0});
                }
                auto block = _blocks.GetPooled();
                TowerBlock* blockItem = block.Item();
                blockItem->GetTransform().SetParent(&row->GetTransform(), false);
                blockItem->GetTransform().SetLocalPosition({static_cast<float>(created % 3) - 1.0f, 0, 0});
                groupItem->AddBlock(std::move(block));
                row->AddBlock(blockItem);
                const bool locked = lockFrom >= 0 && created >= lockFrom;
                const bool selected = tower.SelectedPlatformStandardId() == standard->PlatformStandardId;
                blockItem->Repaint(&tower, groupItem, row, standard, locked, selected);
                blockItem->RecordTransformState();
                ++created;
            }
        }
    }

    template <class T>
    void Publish(const T& message) {
        container->Resolve<Platform::Bus::IPublisher<T>>()->Publish(message);
    }
    void Click(TowerBlock* block) {
        Publish(Game::Input::BlockInputEventArgs(Game::Input::BlockInteractionEventType::LeftClicked, block, false));
    }
    void Hover(TowerBlock* block, bool entered = true) {
        Publish(Game::Input::BlockInputEventArgs(entered ? Game::Input::BlockInteractionEventType::Hovered
                                                         : Game::Input::BlockInteractionEventType::UnHovered,
                                                 block, false));
    }
    void ClickEmptyWorld() { Publish(Game::Input::WorldInputEventArgs(Game::Input::WorldInputEventType::LeftClicked)); }
    // Steps frames until the task is done, and rethrows what it ended with.
    template <typename T>
    void Run(Platform::Async::Task<T> task) {
        engine.StepUntil([&task] { return task.IsCompleted(); }, 20);
        (void)task.GetResult();
    }
    Game::Startup::IGameSettings& Settings() { return *container->Resolve<Game::Startup::IGameSettings>(); }

    std::vector<std::string> TakeMessages() { return std::exchange(messages, {}); }
    // The name a recorded message gives a tower.
    std::string NameOf(const IKorvoTower* tower) const {
        const auto* component = dynamic_cast<const KorvoTower*>(tower);
        return component ? component->GetGameObject().GetName() : "?";
    }

    Base::Pools::ExtendedObjectPool<TowerBlock*>& BlockPool() { return _blocks; }
    Base::Pools::ExtendedObjectPool<TowerBlockGroup*>& GroupPool() { return _groups; }
    Base::Pools::ExtendedObjectPool<TowerRow*>& RowPool() { return _rows; }

private:
    static std::string Text(const std::optional<std::string>& value) { return value.value_or("none"); }
    void Record();
    TowerBlock* CreateBlock();
    template <class T>
    T* CreatePlain(const char* name) {
        Platform::Engine::GameObject& object = scene->CreateGameObject(name);
        return object.AddComponent<T>();
    }
    template <class T>
    static void Activate(T* item, bool active) {
        item->GetGameObject().SetActive(active);
    }

public:
    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
    std::shared_ptr<FakeTowerSearchService> search = std::make_shared<FakeTowerSearchService>();
    std::shared_ptr<FakeWorldCamera> camera = std::make_shared<FakeWorldCamera>();
    // Raised every frame by a stand-in of the camera updater.
    std::shared_ptr<Game::World::CameraUpdateEvents> cameraEvents = std::make_shared<Game::World::CameraUpdateEvents>();
    std::shared_ptr<Platform::Di::Container> container;
    std::vector<std::string> messages;

private:
    std::vector<Platform::Bus::Subscription> _recorders;
    Base::Pools::ExtendedObjectPool<TowerBlock*> _blocks{[this] { return CreateBlock(); },
                                                         [](TowerBlock* const& b) { Activate(b, true); },
                                                         [](TowerBlock* const& b) { Activate(b, false); },
                                                         {}};
    Base::Pools::ExtendedObjectPool<TowerBlockGroup*> _groups{[this] { return CreatePlain<TowerBlockGroup>("Group"); },
                                                              [](TowerBlockGroup* const& g) { Activate(g, true); },
                                                              [](TowerBlockGroup* const& g) { Activate(g, false); },
                                                              {}};
    Base::Pools::ExtendedObjectPool<TowerRow*> _rows{[this] { return CreatePlain<TowerRow>("Row"); },
                                                     [](TowerRow* const& r) { Activate(r, true); },
                                                     [](TowerRow* const& r) { Activate(r, false); },
                                                     {}};
};

inline TowerBlock* TowerWorld::CreateBlock() {
    Platform::Engine::GameObject& object = scene->CreateGameObject("Block");
    auto* block = object.AddComponent<TowerBlock>();
    auto indicator = [&](const char* name) {
        Platform::Engine::GameObject& child = scene->CreateGameObject(name);
        child.GetTransform().SetParent(&object.GetTransform(), false);
        child.SetActive(false);
        return &child;
    };
    block->selectedIndicator = indicator("Selected");
    block->hoveredIndicator = indicator("Hovered");
    block->recommendedIndicator = indicator("Recommended");
    block->completedIndicator = indicator("Completed");
    block->searchHitIndictor = indicator("SearchHit");
    block->visibilityBasedObjects = {indicator("Label")};
    auto* collider = object.AddComponent<Platform::Physics::BoxCollider>();
    collider->SetSize({1, 1, 1});
    block->blockCollider = collider;
    object.AddComponent<BlockInput>();
    container->InjectGameObject(object);
    return block;
}

inline void TowerWorld::Record() {
    _recorders.push_back(container->Resolve<Platform::Bus::ISubscriber<BlockSelectionEventArgs>>()->Subscribe(
        [this](const BlockSelectionEventArgs& args) {
            messages.push_back("block " + NameOf(args.Tower()) + " " + Text(args.PreviousSelection()) + ">" +
                               Text(args.NewSelection()) + (args.HasSelection() ? " has" : ""));
        }));
    _recorders.push_back(container->Resolve<Platform::Bus::ISubscriber<BlockGroupSelectionEventArgs>>()->Subscribe(
        [this](const BlockGroupSelectionEventArgs& args) {
            messages.push_back("grade " + NameOf(args.Tower()) + " " + Text(args.PreviousSelection()) + ">" +
                               Text(args.NewSelection()) + (args.TriggerCameraFocus() ? " focus" : ""));
        }));
    _recorders.push_back(container->Resolve<Platform::Bus::ISubscriber<TowerStatusChangedEventArgs>>()->Subscribe(
        [this](const TowerStatusChangedEventArgs& args) {
            messages.push_back("status " + NameOf(args.Tower()) + " " + std::string(DisplayName(args.State())));
        }));
}

}  // namespace Game::Tower::Testing
