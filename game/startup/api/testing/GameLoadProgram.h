/*
 * Runs the game load inside a test, frame by frame, and keeps what it published. The constructor
 * creates a stepped engine, builds a container that mixes real services with fakes, then
 * subscribes a recorder to the game-state broker. A test adjusts the fakes through the public
 * pointers, steps frames, and reads back the recorded states, the errors and the exceptions caught
 * from entry points. Test and container share the fakes, so both see the same settings and call
 * counts. The destructor takes things down in a fixed order, because the load may still be waiting
 * when a test ends.
 */
#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/requests/BaseAsyncAllRequestsHandler.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/startup/api/GameLoad/GameLoadConfig.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadingContextService.h"
#include "game/startup/api/GameLoad/GameManager.h"
#include "game/startup/api/GameLoad/GameStateContainer.h"
#include "game/startup/api/GameLoad/RestartGameWithStudentRequestEventArgs.h"
#include "game/startup/api/GameLoad/StudentsConfig.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Startup/GameScenesConfig.h"
#include "game/startup/api/testing/GameLoadFakes.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Startup::Testing {

// The texts the player sees come from the shipped table, so a test compares with them.
inline std::shared_ptr<Game::UI::LocalizationDatabase> ShippedTexts() {
    auto loaded = Base::Serialization::ConfigAssetLoader::Load<Game::UI::LocalizationDatabase>(
        Platform::Testing::SourceRoot() / "content/localization/core.json");
    EXPECT_TRUE(loaded.Success()) << loaded.Error();
    // The expectation above marks the test as failed without stopping it, so a table that cannot
    // be loaded still yields an empty database here, never a null pointer.
    return std::make_shared<Game::UI::LocalizationDatabase>(loaded.Success() ? loaded.Value()
                                                                             : Game::UI::LocalizationDatabase{});
}

// The entries of the type whose text is exactly `text`: the load's log assertions name
// whole lines, so a longer line that merely contains one must not count.
// One published game state as a subscriber saw it.
struct Published {
    GameState State;
    int Code = 0;  // errors only
    std::string Message;
    std::string StudentId;  // the student-based states only
};

struct ProgramOptions {
    // The dedicated server runs in batch mode.
    bool Server = false;
    std::vector<std::string> BlockedStudentIds;
    // Copied into the container's own instance during construction, so editing the options
    // afterwards does not reach the load.
    GameLoadConfig Config = {};
};

// The game load as the root scope wires it, with fakes in place of the services at its
// fixed steps: an engine on a stepped clock, the real brokers, state container,
// loading-context service and preparation fan-out, and GameManager as an entry point
// that the container starts at the first frame. Every published state is recorded.
class GameLoadProgram {
public:
    explicit GameLoadProgram(ProgramOptions options = {}) {
        Platform::Engine::EngineOptions engineOptions;
        engineOptions.BatchMode = options.Server;
        // The engine must exist before the container is built: the entry points run on its frames
        // and the fakes read its clock for their call times.
        _engine = std::make_unique<Platform::Testing::SteppedEngine>(std::move(engineOptions));

        // MainService is already set here, because default member initializers run before the
        // constructor body.
        Auth = std::make_shared<Game::Auth::Testing::FakeAuthCollection>(MainService);
        auto studentsConfig = std::make_shared<StudentsConfig>();
        studentsConfig->BlockedStudentIds = options.BlockedStudentIds;

        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Auth::GameAuthStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameSettingChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<RestartGameWithStudentRequestEventArgs>(builder, bus);
        builder.Register<GameStateContainer>(Platform::Di::Lifetime::Singleton).As<IStateContainer>();
        builder.RegisterInstance(std::make_shared<Game::Startup::GameScenesConfig>());
        builder.RegisterInstance(studentsConfig);
        builder.RegisterInstance(Texts);
        builder.RegisterInstance(std::make_shared<GameLoadConfig>(options.Config));
        builder.Register<Game::Startup::GameLoadingContextService>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IGameLoadingContextService>();
        // A singleton, so the object a test reaches through Fanout is the same one the container
        // hands to whoever asks for IPrepareFanOut.
        builder.Register<PrepareFanOut>(Platform::Di::Lifetime::Singleton).As<IPrepareFanOut>();
        builder.RegisterInstance(GameServices).As<Game::Startup::IGameServices>();
        builder.RegisterInstance(UpdateService).As<Game::Startup::IAppUpdateService>();
        builder.RegisterInstance(StudentData).As<Game::Startup::IStudentDataLoader>();
        // One object answers for both interfaces, so the collection of services and the
        // authentication state cannot drift apart.
        builder.RegisterInstance(Auth)
            .As<Game::Auth::IAuthenticationServiceCollection>()
            .As<Game::Auth::IGameAuthStateContainer>();
        builder.RegisterInstance(JoinWorld)
            .As<Platform::Bus::IAsyncRequestHandler<Game::Startup::JoinGameWorldRequestInput,
                                                    Game::Startup::JoinGameWorldRequestOutput>>();
        builder.RegisterEntryPoint<GameManager>().As<IGameManager>();
        // The handler writes into this program, so the program has to outlive whatever can still
        // report a failure; the container is disposed before the list is destroyed.
        builder.RegisterEntryPointExceptionHandler(
            [this](std::exception_ptr exception) { EntryPointFailures.push_back(exception); });
        _container = builder.Build();

        // The publisher can be resolved only from the built container, while the fake had to be
        // registered before the build, so it is handed over afterwards.
        Auth->Publisher = _container->Resolve<Platform::Bus::IPublisher<Game::Auth::GameAuthStateChangeEventArgs>>();
        State = _container->Resolve<IStateContainer>();
        LoadingContext = _container->Resolve<Game::Startup::IGameLoadingContextService>();
        Fanout = _container->Resolve<IPrepareFanOut>();
        // Held here too, so it outlives the container's disposal while the loop unwinds.
        Manager = std::dynamic_pointer_cast<GameManager>(_container->Resolve<IGameManager>());
        // Subscribed before any frame is stepped, so the record includes the very first state. The
        // callback returns a completed task and therefore never holds up a publication.
        _recorder = _container->Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const GameLoadStateChangeEventArgs> args, Platform::Async::CancellationToken) {
                Record(*args);
                return Platform::Async::CompletedTask();
            });
    }

    ~GameLoadProgram() {
        // Recording ends first, so states published during the teardown are not added.
        _recorder.Dispose();
        _container->Dispose();
        // The engine goes after the container is disposed but before Manager and the container are
        // released, so the manager object still exists while the engine shuts down.
        _engine.reset();
        Manager.reset();
        _container.reset();
    }

    // The recorder and the exception handler captured this object's address; a copy would leave
    // them writing into the original.
    GameLoadProgram(const GameLoadProgram&) = delete;
    GameLoadProgram& operator=(const GameLoadProgram&) = delete;

    // Frames of a quarter second (below the engine's longest frame).
    static constexpr double FrameSeconds = 0.25;
    void StepFrames(int frames = 1) { _engine->Steps(frames, FrameSeconds); }
    // Rounds to the nearest whole frame: 1.0 gives 4.5, cut to 4 frames; 0.3 gives 1.7, cut to 1;
    // 0.1 gives 0.9, so no frame runs at all.
    void Advance(double seconds) { StepFrames(static_cast<int>(seconds / FrameSeconds + 0.5)); }
    // The qualifier is needed: a plain Now() would find this member and call itself without end.
    // The value is comparable with the fakes' CallTimes.
    double Now() const { return Testing::Now(); }

    std::vector<GameState> States() const {
        std::vector<GameState> states;
        for (const Published& published : _published) states.push_back(published.State);
        return states;
    }
    // A reference to the live record, not a snapshot like States() and Errors(): further frames
    // can add to it and ClearStates empties it.
    const std::vector<Published>& PublishedStates() const { return _published; }
    std::vector<Published> Errors() const {
        std::vector<Published> errors;
        for (const Published& published : _published) {
            if (published.State == GameState::Error) errors.push_back(published);
        }
        return errors;
    }
    int CountOf(GameState state) const {
        const std::vector<GameState> states = States();
        return static_cast<int>(std::count(states.begin(), states.end(), state));
    }
    // Forgets only the record, so a test can look at the next phase alone; the load and its state
    // container carry on unchanged.
    void ClearStates() { _published.clear(); }

    // Does not step the engine: if a subscriber waits for frames, the returned task stays pending
    // until the test steps them.
    Platform::Async::Task<void> PublishRestart(Game::Startup::GameLoadingContext context) {
        auto publisher = _container->Resolve<Platform::Bus::IAsyncPublisher<RestartGameWithStudentRequestEventArgs>>();
        return publisher->PublishAsync(RestartGameWithStudentRequestEventArgs{std::move(context)});
    }
    Platform::Async::Task<void> PublishSettingChanged(Game::Startup::GameSetting setting) {
        auto publisher =
            _container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameSettingChangedEventArgs>>();
        return publisher->PublishAsync(Game::Startup::GameSettingChangedEventArgs(setting));
    }

    using IPrepareFanOut =
        Base::Requests::IRegisterableAsyncAllRequestsHandler<Game::Startup::GameLoadPrepareRequestInput,
                                                             Game::Startup::GameLoadPrepareRequestOutput>;
    using PrepareFanOut = Base::Requests::BaseAsyncAllRequestsHandler<Game::Startup::GameLoadPrepareRequestInput,
                                                                      Game::Startup::GameLoadPrepareRequestOutput>;

    // Declared first: installed before anything logs, removed after everything is gone.
    Platform::Testing::ScopedRecordingLogHandler Log;

    std::shared_ptr<Game::UI::LocalizationDatabase> Texts = ShippedTexts();
    // Configure the fakes through these pointers and do not assign new ones: the container keeps
    // the objects it was given at construction. Untouched, these four services succeed without
    // waiting. With GameServices->FailuresLeft = 2, the first two starts fail and the third
    // succeeds.
    std::shared_ptr<FakeGameServices> GameServices = std::make_shared<FakeGameServices>();
    std::shared_ptr<FakeAppUpdateService> UpdateService = std::make_shared<FakeAppUpdateService>();
    std::shared_ptr<FakeStudentDataLoader> StudentData = std::make_shared<FakeStudentDataLoader>();
    std::shared_ptr<FakeJoinGameWorldHandler> JoinWorld = std::make_shared<FakeJoinGameWorldHandler>();
    std::shared_ptr<Game::Auth::Testing::FakeAuthService> MainService =
        std::make_shared<Game::Auth::Testing::FakeAuthService>();
    std::shared_ptr<Game::Auth::Testing::FakeAuthCollection> Auth;

    std::shared_ptr<IStateContainer> State;
    std::shared_ptr<Game::Startup::IGameLoadingContextService> LoadingContext;
    std::shared_ptr<IPrepareFanOut> Fanout;
    std::shared_ptr<GameManager> Manager;
    // Collected without failing the test, so a test that expects a clean run has to check that
    // this is empty.
    std::vector<std::exception_ptr> EntryPointFailures;

private:
    // Copies the values out, so the record does not depend on the event's lifetime. The pointer
    // casts give null for other event types, which leaves Code at 0 and the texts empty.
    void Record(const GameLoadStateChangeEventArgs& args) {
        Published published{args.GameState(), 0, "", ""};
        if (const auto* error = dynamic_cast<const GameLoadErrorEventArgs*>(&args)) {
            published.Code = error->ErrorCode();
            published.Message = error->ErrorMessage();
        }
        // Not an else branch: the two checks are independent, so an event matching both types
        // would fill both sets of fields.
        if (const auto* student = dynamic_cast<const StudentBasedGameLoadStateChangeEventArgs*>(&args)) {
            published.StudentId = student->StudentId();
        }
        _published.push_back(std::move(published));
    }

    std::vector<Published> _published;
    // Left to reverse declaration order, the container would be released before the engine; the
    // destructor's explicit resets put the engine first.
    std::unique_ptr<Platform::Testing::SteppedEngine> _engine;
    std::shared_ptr<Platform::Di::Container> _container;
    Platform::Bus::Subscription _recorder;
};

}  // namespace Game::Startup::Testing
