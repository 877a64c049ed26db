/*
 * Provides the setup for store tests: a profile manager wired in its own container over the
 * embedded game services, with a wrapper between them that injects faults. Calls from the manager
 * pass through the cloud-save adapter into FaultyCloudSave, which logs them and then fails, holds
 * or forwards them. StoreProgram signs in first, builds the container next and then offers helpers
 * that run tasks on the program's engine. Its direct reads and writes of stored text go round the
 * wrapper, so they work while faults are active.
 */
#pragma once

#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Services/EmbeddedGameServices.h"
#include "Platform/Services/ServicesException.h"
#include "game/gameservices/api/CloudSave/GameServicesCloudSave.h"
#include "game/gameservices/api/testing/GameServicesProgram.h"
#include "game/profile/Store/JsonSettingsProvider.h"
#include "game/profile/Store/UserProfileManager.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"

namespace Game::Profile::Testing {

// The embedded cloud save with faults a test injects per call kind: a failure raised by
// the next calls, or saves held open until the test lets them go. Everything else goes
// to the real SQLite store.
class FaultyCloudSave final : public Platform::Services::ICloudSave {
public:
    explicit FaultyCloudSave(std::shared_ptr<Platform::Services::ICloudSave> inner) : _inner(std::move(inner)) {}

    Platform::Async::Task<void> SaveAsync(std::map<std::string, std::string> values,
                                          Platform::Async::CancellationToken cancellation) override {
        // The call is logged before any fault is applied, so failed and held saves count too. The
        // map must not be empty; being sorted, its first key is the smallest one, not the one
        // added first.
        Saves.push_back(values.begin()->first);
        std::vector<std::string> keys;
        for (const auto& [key, value] : values) keys.push_back(key);
        SaveCalls.push_back(std::move(keys));
        // The order decides when several faults are set: a general failure wins over a batch
        // failure, and a save that fails is never held. With only BatchFailure set, a save of two
        // values fails and a save of one goes through.
        if (SaveFailure) return Platform::Async::FromException<void>(SaveFailure);
        if (BatchFailure && values.size() > 1) return Platform::Async::FromException<void>(BatchFailure);
        if (HoldSaves) {
            // The completion source is shared by the Held list and the waiting coroutine. Nothing
            // is written to the inner store until it is released.
            auto held = std::make_shared<Platform::Async::TaskCompletionSource<void>>();
            Held.push_back(held);
            return ReleaseThenSaveAsync(held, std::move(values), cancellation);
        }
        return _inner->SaveAsync(std::move(values), std::move(cancellation));
    }
    Platform::Async::Task<std::map<std::string, std::string>> LoadAsync(
        std::set<std::string> keys, Platform::Async::CancellationToken cancellation) override {
        // Logs only the smallest of the requested keys, so the set must not be empty. As with
        // saves, a load that fails is logged too.
        Loads.push_back(*keys.begin());
        if (LoadFailure) return Platform::Async::FromException<std::map<std::string, std::string>>(LoadFailure);
        return _inner->LoadAsync(std::move(keys), std::move(cancellation));
    }
    Platform::Async::Task<void> DeleteAsync(std::string key, Platform::Async::CancellationToken cancellation) override {
        Deletes.push_back(key);
        if (DeleteFailure) return Platform::Async::FromException<void>(DeleteFailure);
        return _inner->DeleteAsync(std::move(key), std::move(cancellation));
    }
    Platform::Async::Task<std::vector<std::string>> ListAllKeysAsync(Platform::Async::CancellationToken c) override {
        return _inner->ListAllKeysAsync(std::move(c));
    }
    Platform::Async::Task<void> DeleteAllAsync(Platform::Async::CancellationToken c) override {
        return _inner->DeleteAllAsync(std::move(c));
    }

    void ReleaseHeld() {
        // The list is emptied before any source is completed, because a completion can resume code
        // that saves again and adds to Held. HoldSaves is left as it is, so such a save is held
        // until a further release.
        auto held = std::exchange(Held, {});
        for (auto& one : held) one->TrySetResult();
    }

    // BatchFailure: raised by saves of more than one value only.
    std::exception_ptr SaveFailure, BatchFailure, LoadFailure, DeleteFailure;
    // Read when a save is called; clearing it later does not free the saves already held.
    bool HoldSaves = false;
    // Saves: the first key of every save call; SaveCalls: every key of each call.
    std::vector<std::string> Saves, Loads, Deletes;
    std::vector<std::vector<std::string>> SaveCalls;
    std::vector<std::shared_ptr<Platform::Async::TaskCompletionSource<void>>> Held;

private:
    // The parameters are taken by value so that they live in the coroutine's frame; references
    // could dangle by the time the release comes. The token is handed to the inner save only after
    // the release, so it does not end the hold.
    Platform::Async::Task<void> ReleaseThenSaveAsync(std::shared_ptr<Platform::Async::TaskCompletionSource<void>> held,
                                                     std::map<std::string, std::string> values,
                                                     Platform::Async::CancellationToken cancellation) {
        auto release = held->GetTask();
        co_await release;
        auto save = _inner->SaveAsync(std::move(values), std::move(cancellation));
        co_await save;
    }

    std::shared_ptr<Platform::Services::ICloudSave> _inner;
};

// Gives a value for the failure fields above. The same exception pointer is used for every
// matching call until the test sets the field back to null.
inline std::exception_ptr Failure(Platform::Services::ServicesErrorReason reason) {
    return std::make_exception_ptr(Platform::Services::ServicesException(reason, "injected"));
}

// The store as the root scope wires it, over the real cloud-save adapter, the real
// sign-in collection and the embedded game services (through FaultyCloudSave), on an
// engine with a stepped clock. Signed in as "student-ada".
class StoreProgram {
public:
    explicit StoreProgram(const Game::GameServices::Testing::TempFolder* shared = nullptr,
                          Game::GameServices::Testing::ProgramSetup setup = {})
        : Program(std::move(setup), shared) {
        // Signing in comes before the container is built, so the manager starts with a signed-in
        // student. It throws because gtest's fatal assertions cannot be used in a constructor.
        if (!Program.SignIn().Success()) throw std::runtime_error("sign-in failed");
        Cloud = std::make_shared<FaultyCloudSave>(Program.Resolve<Platform::Services::EmbeddedGameServices>());
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        builder.RegisterInstance(Program.Collection);
        // The cast registers the wrapper under the interface the adapter depends on, while Cloud
        // keeps the concrete type for the tests. Both point to the same object, so faults set
        // through Cloud act on the manager's calls.
        builder.RegisterInstance(std::shared_ptr<Platform::Services::ICloudSave>(Cloud));
        builder.Register<Game::GameServices::GameServicesCloudSave>(Platform::Di::Lifetime::Singleton)
            .As<Game::GameServices::IDataPersistence>();
        builder.Register<JsonSettingsProvider>(Platform::Di::Lifetime::Singleton).As<IJsonSettingsProvider>();
        builder.Register<UserProfileManager>(Platform::Di::Lifetime::Singleton).As<IUserProfileManager>().AsSelf();
        Container = builder.Build();
        Store = Container->Resolve<UserProfileManager>();
    }
    ~StoreProgram() {
        // The fixture's reference to the manager is dropped before the container that owns it is
        // disposed. Program is still alive at that point, as members are destroyed only after this
        // body.
        Store.reset();
        Container->Dispose();
    }

    template <typename T>
    T Await(Platform::Async::Task<T> task) {
        return Program.Await(std::move(task));
    }
    void Await(Platform::Async::Task<void> task) { Program.Await(std::move(task)); }

    // Steps frames of `seconds` each until the task completes (at most `frames`).
    template <typename T>
    T StepUntilDone(Platform::Async::Task<T> task, int frames, double seconds) {
        // Moves the clock by at most frames times seconds: 10 frames of 0.5 advance it by up to 5
        // seconds. A task still pending after that is reported as an exception instead of being
        // read.
        Program.Engine().StepUntil([&task] { return task.IsCompleted(); }, frames, seconds);
        if (!task.IsCompleted()) throw std::runtime_error("not completed");
        return task.GetResult();
    }

    void PublishGameState(std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> message) {
        auto publisher =
            Container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>();
        // Waits for the publish task, so a test can check its effects as soon as this returns.
        Await(publisher->PublishAsync(std::move(message), {}));
    }

    // The stored text of a full key, straight from the embedded store.
    std::optional<std::string> Stored(const std::string& fullKey) {
        // Reads from the embedded services rather than through Cloud, so no injected failure
        // applies and the Loads list stays unchanged. The key must be the full one, as no prefix
        // is added here.
        auto values = Await(Program.Resolve<Platform::Services::EmbeddedGameServices>()->LoadAsync({fullKey}, {}));
        if (!values.contains(fullKey)) return std::nullopt;
        return values[fullKey];
    }
    void Store_(const std::string& fullKey, const std::string& text) {
        // Writes past the wrapper, so it also works while saves fail or are held, and it leaves
        // the save logs untouched.
        Await(Program.Resolve<Platform::Services::EmbeddedGameServices>()->SaveAsync({{fullKey, text}}, {}));
    }
    // Changes the id on the signed-in user without a new sign-in; no value stands for a user
    // without a student id.
    void SetStudent(std::optional<std::string> studentId) { Program.Cognito->User->StudentId = std::move(studentId); }

    // Declared first because the wrapper and the container are built from it; being destroyed in
    // reverse order, it outlives them.
    Game::GameServices::Testing::GameServicesProgram Program;
    std::shared_ptr<FaultyCloudSave> Cloud;
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<UserProfileManager> Store;
};

}  // namespace Game::Profile::Testing
