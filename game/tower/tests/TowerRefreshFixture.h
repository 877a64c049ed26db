/*
 * Provides the world in which tests of TowerRefreshService run, with helpers to make downloads,
 * publish messages and await a refresh. The fixture builds a tower from stackA, subscribes to the
 * messages it records and creates the service last. A test then sets up the fake downloader,
 * starts a refresh or publishes a trigger, and compares the text entries in log, whose order is
 * part of what is checked. Repaints and range changes go through the fixture's own callbacks,
 * which write to the log before they lay the tower out again.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Bus/MessageBroker.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Lifecycle/LifecycleEventArgs.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/tower/Refresh/TowerRefreshService.h"
#include "game/tower/api/testing/FakeTowerBuilder.h"
#include "game/tower/api/testing/FakeTowerDownloaderService.h"
#include "game/tower/tests/TowerWorld.h"
#include "game/ui/api/testing/RecordingNotifications.h"

namespace Game::Tower::Testing {

using Base::Results::APIResponse;
using Game::PlatformData::GetLumenspireStackQueryData;
using Game::PlatformData::LumenspireStack;
using Game::PlatformData::LumenspireStudent;
using Game::Startup::GameSetting;
using Game::Startup::GameSettingChangedEventArgs;
using Game::Startup::GameState;
using Game::Startup::GradeRange;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

inline std::shared_ptr<LumenspireStudent> Student(const std::string& id) {
    auto student = std::make_shared<LumenspireStudent>();
    student->StudentId = id;
    return student;
}

// A stack as it comes out of a download: read (grades bottom first, the recommendation
// taken) and with its checksum. The standards of wire grade g are "<prefix><g>.<i>", and
// wire grade g is index count-1-g from the bottom.
inline std::shared_ptr<LumenspireStack> Downloaded(int grades, std::optional<std::string> recommended,
                                                   const std::string& checksum, const std::string& prefix = "s") {
    // The parentheses matter: they make a vector of that many entries, each 2, so every grade gets
    // two standards. With braces the list would be two numbers, the grade count and 2.
    auto stack = MakeStack(std::vector<int>(static_cast<std::size_t>(grades), 2), prefix, std::move(recommended));
    // Called by hand because this stack was built in memory and not parsed; the order of grades
    // from the bottom depends on it.
    stack->OnPostDeserialize();
    stack->Checksum = checksum;
    return stack;
}

// Wraps a stack as the downloader's answer. A null stack gives a result whose data is there but
// holds no stack, which differs from a missing result.
inline LumenspireStackDownload Answer(std::shared_ptr<LumenspireStack> stack, bool changed = true) {
    auto data = std::make_shared<GetLumenspireStackQueryData>();
    data->Stack = std::move(stack);
    return {APIResponse<std::shared_ptr<GetLumenspireStackQueryData>>::FromResult(data), changed};
}

// Gives the text used in the log entries. The question mark is reached only by a value outside the
// listed enumerators.
inline const char* Name(TowerRefreshState state) {
    switch (state) {
        case TowerRefreshState::None:
            return "None";
        case TowerRefreshState::InProgress:
            return "InProgress";
        case TowerRefreshState::Done:
            return "Done";
    }
    return "?";
}

inline const char* Name(TowerRefreshSource source) {
    switch (source) {
        case TowerRefreshSource::None:
            return "None";
        case TowerRefreshSource::ApplicationReFocus:
            return "ApplicationReFocus";
        case TowerRefreshSource::ManuallyRequested:
            return "ManuallyRequested";
        case TowerRefreshSource::AutoPeriodic:
            return "AutoPeriodic";
    }
    return "?";
}

// The own tower of student s1, built from stack A (six grades, checksum "A", the
// recommended standard in grade index 1), with the refresh service over a fake downloader
// and a fake builder whose repaint lays the tower out again from its active stack. A change
// of the selected grade range resizes the tower as the real builder does. The log keeps, in
// order, the refresh states, range changes, grade selections, recommended-step messages and
// repaints.
class TowerRefreshTest : public ::testing::Test {
public:
    TowerRefreshTest() {
        state->Student = Student("s1");
        tower = &world.MakeTower<PlayerKorvoTower>("own");
        // Built before the subscriptions below, so messages caused by this first build do not
        // appear in the log.
        world.Build(*tower, stackA, -1, state->Student);
        // Stands in for the real repaint: it notes the range mode, then lays out the fixture's
        // tower whichever tower is passed in. Since the entry is written first, messages caused by
        // the repaint follow it in the log.
        builder->OnRepaint = [this](IKorvoTower&, const TowerRepaintArguments& args) {
            log.push_back(args.Range.Mode == GradeRangeParameters::RangeMode::Settings ? "repaint settings"
                                                                                       : "repaint other");
            world.Repaint(*tower);
        };
        auto& resolver = *world.container;
        subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<TowerRefreshStateChangedEventArgs>>()->Subscribe(
            [this](const TowerRefreshStateChangedEventArgs& args) {
                log.push_back(std::string("state ") + Name(args.State()) + " " + Name(args.RefreshSource()));
            }));
        subscriptions.Add(
            resolver.Resolve<Platform::Bus::ISubscriber<TowerRecommendedStepChangeEventArgs>>()->Subscribe(
                [this](const TowerRecommendedStepChangeEventArgs& args) {
                    // A missing step, or a step without a standard, is logged as "step none"; a
                    // standard without an id leaves the text after "step " empty. Stack A's
                    // recommendation would read "step s4.0".
                    const auto& step = args.RecommendedStep();
                    log.push_back("step " + (step && step->Standard ? step->Standard->PlatformStandardId.value_or("")
                                                                    : std::string("none")));
                }));
        subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<BlockGroupSelectionEventArgs>>()->Subscribe(
            [this](const BlockGroupSelectionEventArgs& args) {
                // A selection of G1 that moves the camera is logged as "grade G1 focus", a cleared
                // selection without focus as "grade none".
                log.push_back("grade " + args.NewSelection().value_or("none") +
                              (args.TriggerCameraFocus() ? " focus" : ""));
            }));
        subscriptions.Add(resolver.Resolve<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const GameSettingChangedEventArgs> args, CancellationToken) {
                // Other settings, such as the view mode, pass through here as well and must not
                // resize the tower or add an entry.
                if (args->ChangedSetting() == GameSetting::SelectedGradeRange) {
                    const GradeRange range = world.Settings().SelectedGradeRange();
                    log.push_back("resize " + std::to_string(range.x) + "-" + std::to_string(range.y));
                    // Runs after the entry is logged but before the tower is laid out again, so a
                    // test can step in while the old layout still stands. The check is needed
                    // because calling an empty std::function throws.
                    if (onResize) onResize();
                    world.Repaint(*tower);
                }
                return Platform::Async::CompletedTask();
            }));
        // Created after the subscriptions, so anything it publishes from its constructor on is
        // already recorded.
        service = std::make_unique<TowerRefreshService>(*world.container);
    }

    // T is deduced from the argument's static type and selects the publisher, so the message must
    // be passed as the type its broker was registered for, not as a derived one.
    template <class T>
    void Publish(const T& message) {
        world.container->Resolve<Platform::Bus::IPublisher<T>>()->Publish(message);
    }
    // Counts all subscribers of a message, the fixture's own included: for
    // TowerRefreshStateChangedEventArgs one of them is the log's. Zero can also mean that the
    // publisher is not a MessageBroker of that type.
    template <class T>
    std::size_t SubscribersOf() {
        auto publisher = world.container->Resolve<Platform::Bus::IPublisher<T>>();
        auto* broker = dynamic_cast<Platform::Bus::MessageBroker<T>*>(publisher.get());
        return broker ? broker->SubscriberCount() : 0;
    }
    // Carries the id s1, the same as the student the tower was built for.
    void BaseReady() { Publish(TowerBaseReadyEventArgs(nullptr, "s1", true, nullptr)); }
    void EnterState(std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args) {
        // Updated before the message goes out, so a handler that asks the state container sees the
        // state the message announces.
        state->State = args->GameState();
        auto publisher =
            world.container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>();
        world.Run(publisher->PublishAsync(std::move(args), CancellationToken::None()));
    }
    void LeaveReady() { EnterState(std::make_shared<Game::Startup::GameJoiningGameWorldEventArgs>()); }
    // Starts the refresh and steps the engine until its task is complete, because the result is
    // read only after that. It returns the service's own answer.
    bool Refresh(TowerRefreshSource source = TowerRefreshSource::ManuallyRequested) {
        Task<bool> refresh = service->RefreshTowerAsync(source);
        world.engine.StepUntil([&refresh] { return refresh.IsCompleted(); }, 20);
        return refresh.GetResult();
    }
    std::size_t Downloads() const { return downloader->Calls.size(); }
    // Hands over the entries and leaves the log empty, so each comparison covers only what
    // happened since the last call.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::shared_ptr<Game::Startup::GameConfig> config = std::make_shared<Game::Startup::GameConfig>();
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<FakeTowerDownloaderService> downloader = std::make_shared<FakeTowerDownloaderService>();
    std::shared_ptr<FakeTowerBuilder> builder = std::make_shared<FakeTowerBuilder>();
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    PlayerKorvoTower* tower = nullptr;
    // Needs the fakes declared above it, which its callback registers. The tower is different: it
    // is still null here, and the factory reads it only when IPlayerTower is resolved.
    TowerWorld world{[this](Platform::Di::ContainerBuilder& b, const Platform::Bus::MessageBusOptions& bus) {
        Platform::Bus::RegisterMessageBroker<TowerRefreshStateChangedEventArgs>(b, bus);
        Platform::Bus::RegisterMessageBroker<TowerRecommendedStepChangeEventArgs>(b, bus);
        Platform::Bus::RegisterMessageBroker<TowerBaseReadyEventArgs>(b, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::ApplicationFocusChangedEventArgs>(b, bus);
        b.RegisterInstance(config);
        b.RegisterInstance(state).As<Game::Startup::IStateContainer>();
        b.RegisterInstance(downloader).As<ITowerDownloaderService>();
        b.RegisterInstance(builder).As<ITowerBuilder>();
        b.RegisterInstance(notifications).As<Game::UI::INotificationService>();
        b.RegisterFactory<IPlayerTower>([this](Platform::Di::IObjectResolver&) {
            // The scene owns the tower, so this pointer must not delete it when its last copy
            // goes.
            return std::shared_ptr<IPlayerTower>(static_cast<IPlayerTower*>(tower), [](IPlayerTower*) {});
        });
    }};
    // Of the six grades, wire grade 4 holds the recommendation, and 6 - 1 - 4 = 1 is its index
    // from the bottom.
    std::shared_ptr<LumenspireStack> stackA = Downloaded(6, "s4.0", "A");
    std::vector<std::string> log;
    std::function<void()> onResize;
    Platform::Bus::SubscriptionBag subscriptions;
    // Members are destroyed in reverse order: the service goes first, then the subscriptions, then
    // the log their callbacks write to, and the world after these. Moving the log below the
    // subscriptions would let a late message write to a destroyed vector.
    std::unique_ptr<TowerRefreshService> service;
};

}  // namespace Game::Tower::Testing
