/*
 * Checks the cloud-save adapter in two settings: over the embedded backend, for round trips,
 * missing sign-in and a locked database, and over a fake whose writes stay pending until the test
 * completes them, for call order and chosen failures. Both settings take their sign-in from a
 * GameServicesProgram, whose log also records what the adapter reports. A test signs in before it
 * expects a call to reach a backend, as the adapter otherwise raises NotSignedIn. Order is checked
 * by comparing the fake's list of issued calls after each completion, and failure handling by
 * comparing the error raised with the exceptions and warnings logged. The last two tests need no
 * adapter and hand exceptions straight to the functions that sort them.
 */
#include <sqlite3.h>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Services/EmbeddedGameServices.h"
#include "Platform/Services/ServicesException.h"
#include "game/gameservices/api/CloudSave/GameServicesCloudSave.h"
#include "game/gameservices/api/CloudSave/SaveRefusal.h"
#include "game/gameservices/api/testing/GameServicesProgram.h"

namespace Game::GameServices::Testing {
namespace {

using Platform::Log::LogType;
using Platform::Services::ServicesErrorReason;
using Platform::Services::ServicesException;

// A cloud save whose calls wait until the test ends them, so the order in which the
// adapter issues them shows.
class HeldCloudSave final : public Platform::Services::ICloudSave {
public:
    // One write that reached the backend. The test holds Done through this record and completes it
    // to let the adapter's pending task go on.
    struct Call {
        std::string What;
        std::shared_ptr<Platform::Async::TaskCompletionSource<void>> Done;
    };

    // Turns the values into one text that a test can compare. The map is sorted by key, so a batch
    // given as quests=q, profile=2 is recorded as "save profile=2, quests=q" whatever order it was
    // written in.
    Platform::Async::Task<void> SaveAsync(std::map<std::string, std::string> values,
                                          Platform::Async::CancellationToken) override {
        std::string what;
        for (const auto& [key, value] : values) what += (what.empty() ? "" : ", ") + key + "=" + value;
        return Hold("save " + what);
    }
    // Loads are not held or recorded: they answer at once, with LoadFailure if one is set and
    // otherwise with an empty map, which to the adapter means that the key is absent.
    Platform::Async::Task<std::map<std::string, std::string>> LoadAsync(std::set<std::string>,
                                                                        Platform::Async::CancellationToken) override {
        if (LoadFailure) return Platform::Async::FromException<std::map<std::string, std::string>>(LoadFailure);
        return Platform::Async::FromResult(std::map<std::string, std::string>{});
    }
    Platform::Async::Task<void> DeleteAsync(std::string key, Platform::Async::CancellationToken) override {
        return Hold("delete " + key);
    }
    Platform::Async::Task<std::vector<std::string>> ListAllKeysAsync(Platform::Async::CancellationToken) override {
        return Platform::Async::FromResult(std::vector<std::string>{});
    }
    Platform::Async::Task<void> DeleteAllAsync(Platform::Async::CancellationToken) override {
        return Hold("delete all");
    }

    // Lists finished calls along with pending ones, since nothing is removed from Calls. An
    // expected list therefore grows by the newly sent writes and keeps its earlier entries.
    std::vector<std::string> Issued() const {
        std::vector<std::string> issued;
        for (const Call& call : Calls) issued.push_back(call.What);
        return issued;
    }

    // In order of arrival at the backend, which may differ from the order in which the test
    // started the writes. An index stays valid because entries are only appended.
    std::vector<Call> Calls;
    // Null means that loads succeed. A test may replace it between two loads to go through several
    // failures with one adapter.
    std::exception_ptr LoadFailure;

private:
    // Records the call before handing back its unfinished task, so a write shows in Issued() as
    // soon as the adapter sends it, without any frame being stepped.
    Platform::Async::Task<void> Hold(std::string what) {
        auto done = std::make_shared<Platform::Async::TaskCompletionSource<void>>();
        Calls.push_back({std::move(what), done});
        return done->GetTask();
    }
};

// The adapter over a held cloud save, with the program's sign-in collection.
struct HeldAdapter {
    // Builds a second, small container so that the fake replaces the embedded backend for this
    // adapter alone. It shares the program's sign-in collection, so the program must be signed in
    // for calls to get through to the fake.
    explicit HeldAdapter(GameServicesProgram& program) {
        Platform::Di::ContainerBuilder builder;
        builder.RegisterInstance(program.Collection);
        // The conversion to the interface pointer matters: it registers the fake as ICloudSave and
        // not under its own type. Backend already has its value here, because member initializers
        // run before the constructor body.
        builder.RegisterInstance(std::shared_ptr<Platform::Services::ICloudSave>(Backend));
        builder.Register<GameServicesCloudSave>(Platform::Di::Lifetime::Singleton).As<IDataPersistence>();
        Container = builder.Build();
        Adapter = Container->Resolve<IDataPersistence>();
    }
    // Kept under its concrete type so that tests can reach Calls and LoadFailure, which the
    // interface does not offer.
    std::shared_ptr<HeldCloudSave> Backend = std::make_shared<HeldCloudSave>();
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<IDataPersistence> Adapter;
};

// Runs the task to its end and gives the reason it failed with. An exception of another type is
// not caught here and fails the test by itself.
template <typename T>
ServicesErrorReason ReasonOf(GameServicesProgram& program, Platform::Async::Task<T> task) {
    try {
        program.Await(std::move(task));
    } catch (const ServicesException& error) {
        return error.Reason();
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so a value must still
    // be returned. The test goes on and can show the results of its later checks.
    ADD_FAILURE() << "no ServicesException";
    return ServicesErrorReason::Unknown;
}

// Without the game-services sign-in each operation reports its own text and fails:
// nothing is taken for done, no load for an absent record.
TEST(CloudSaveAdapterTest, WithoutTheSignInEveryCallReportsAndFails) {
    // SignIn is deliberately not called, while the adapter still resolves: the check for a
    // signed-in player happens in each operation, not when the adapter is made.
    GameServicesProgram program;
    auto cloud = program.Resolve<IDataPersistence>();
    EXPECT_EQ(ReasonOf(program, cloud->SaveDataAsync("k", "v", {})), ServicesErrorReason::NotSignedIn);
    EXPECT_EQ(ReasonOf(program, cloud->LoadDataAsync("k", "default", {})), ServicesErrorReason::NotSignedIn);
    EXPECT_EQ(ReasonOf(program, cloud->DeleteDataAsync("k", {})), ServicesErrorReason::NotSignedIn);
    EXPECT_EQ(ReasonOf(program, cloud->HasKeyAsync("k", {})), ServicesErrorReason::NotSignedIn);
    EXPECT_EQ(ReasonOf(program, cloud->DeleteAllAsync({})), ServicesErrorReason::NotSignedIn);
    EXPECT_EQ(ReasonOf(program, cloud->SaveDataBatchAsync({{"a", "1"}, {"b", "2"}}, {})),
              ServicesErrorReason::NotSignedIn);
    // Compares the whole list, so each of the six calls must report exactly once and in this
    // order. The batch makes one report that names both of its keys, not one per key.
    EXPECT_EQ(program.Log.ExceptionMessages(),
              (std::vector<std::string>{"CloudSave: Not authorized trying to save data for key: 'k'",
                                        "CloudSave: Not authorized trying to load data for key: 'k'",
                                        "CloudSave: Not authorized trying to delete data for key: 'k'",
                                        "CloudSave: Not authorized trying to check if key exists: 'k'",
                                        "CloudSave: Not authorized trying to delete all data",
                                        "CloudSave: Not authorized trying to save data for keys: 'a', 'b'"}));
}

// Runs against the embedded backend, so the record really passes through its store. The key is
// looked up before the save as well as after, which shows that the later answers come from the
// write.
TEST(CloudSaveAdapterTest, RecordsRoundTripAndAMissingKeyGivesTheDefault) {
    GameServicesProgram program;
    ASSERT_TRUE(program.SignIn().Success());
    auto cloud = program.Resolve<IDataPersistence>();
    EXPECT_EQ(program.Await(cloud->LoadDataAsync("student-ada_Profile", "default", {})), "default");
    EXPECT_FALSE(program.Await(cloud->HasKeyAsync("student-ada_Profile", {})));
    program.Await(cloud->SaveDataAsync("student-ada_Profile", "H4sIAAAA", {}));
    EXPECT_EQ(program.Await(cloud->LoadDataAsync("student-ada_Profile", "default", {})), "H4sIAAAA");
    EXPECT_TRUE(program.Await(cloud->HasKeyAsync("student-ada_Profile", {})));
    program.Await(cloud->DeleteDataAsync("student-ada_Profile", {}));
    program.Await(cloud->DeleteDataAsync("student-ada_Profile", {}));  // nothing left: done all the same
    // The profile record is already gone, so DeleteAllAsync needs a fresh one to remove. Without
    // it the last HasKeyAsync would be false even if nothing had been deleted.
    program.Await(cloud->SaveDataAsync("a", "1", {}));
    program.Await(cloud->DeleteAllAsync({}));
    EXPECT_FALSE(program.Await(cloud->HasKeyAsync("a", {})));
    // An absent key and a repeated delete are ordinary outcomes: they must not leave an exception
    // or a warning in the log.
    EXPECT_TRUE(program.Log.Exceptions().empty());
    EXPECT_TRUE(program.Log.Lines(LogType::Warning).empty());
}

// A load that fails for any reason but not-found raises: the profile store must never
// write defaults over a record it could not read. Not-found is the absent key.
TEST(CloudSaveAdapterTest, AFailedLoadRaisesWhileNotFoundGivesTheDefault) {
    GameServicesProgram program;
    ASSERT_TRUE(program.SignIn().Success());
    HeldAdapter held(program);
    held.Backend->LoadFailure =
        std::make_exception_ptr(ServicesException(ServicesErrorReason::ServiceUnavailable, "locked"));
    EXPECT_EQ(ReasonOf(program, held.Adapter->LoadDataAsync("profile", "default", {})),
              ServicesErrorReason::ServiceUnavailable);
    // The failure is both logged and raised, and logged once: the list holds the single text
    // "locked".
    EXPECT_EQ(program.Log.ExceptionMessages(), std::vector<std::string>{"locked"});

    held.Backend->LoadFailure =
        std::make_exception_ptr(ServicesException(ServicesErrorReason::NotFound, "no such key"));
    EXPECT_EQ(program.Await(held.Adapter->LoadDataAsync("profile", "default", {})), "default");
    // Cancellation reaches the caller as its own exception type instead of turning into the
    // default value, so a cancelled load cannot be mistaken for an absent record.
    held.Backend->LoadFailure = std::make_exception_ptr(Platform::Async::OperationCanceledException());
    EXPECT_THROW(program.Await(held.Adapter->LoadDataAsync("profile", "default", {})),
                 Platform::Async::OperationCanceledException);
    // Still one, from the "locked" load: neither the not-found answer nor the cancellation added
    // an entry.
    EXPECT_EQ(program.Log.Exceptions().size(), 1u);
}

// A save that the store refuses (another process holds its lock past the busy wait)
// fails the call and is reported, instead of passing for saved.
TEST(CloudSaveAdapterTest, AFailedWriteIsReportedAsAFailure) {
    ProgramSetup setup;
    // The two refused writes below each have to outlast the busy wait, so a short one keeps the
    // test quick.
    setup.Services = [](Platform::Services::EmbeddedServicesOptions& options) { options.BusyTimeoutMilliseconds = 50; };
    GameServicesProgram program(setup);
    ASSERT_TRUE(program.SignInAndSettle());
    auto cloud = program.Resolve<IDataPersistence>();
    // Gives the record a known value while the database is still free, to compare with after the
    // refused writes.
    program.Await(cloud->SaveDataAsync("profile", "before", {}));
    sqlite3* opened = nullptr;
    // "local" is the environment name that the default ProgramSetup writes to its file, so this is
    // the database the signed-in adapter uses.
    const auto path = program.Resolve<Platform::Services::EmbeddedGameServices>()->DatabasePath("local");
    const int openResult = sqlite3_open(path.c_str(), &opened);
    // Takes ownership before the result is checked, because sqlite3_open can hand back a handle
    // even when it fails, and that handle must be closed too. The ASSERT below may leave the test
    // early.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> other(opened, sqlite3_close);
    ASSERT_EQ(openResult, SQLITE_OK);
    // A second connection stands in for the other process. BEGIN EXCLUSIVE takes the lock at once,
    // where a plain BEGIN would wait for the first statement and leave the adapter's save free to
    // succeed.
    ASSERT_EQ(sqlite3_exec(other.get(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(ReasonOf(program, cloud->SaveDataAsync("profile", "lost", {})), ServicesErrorReason::ServiceUnavailable);
    EXPECT_EQ(ReasonOf(program, cloud->DeleteDataAsync("profile", {})), ServicesErrorReason::ServiceUnavailable);
    // Ends the lock before the load below, so that the final check reads the record and does not
    // depend on how the backend reads under a lock.
    sqlite3_exec(other.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    EXPECT_EQ(program.Log.Exceptions().size(), 2u);
    // The old value proves two things: the save of "lost" did not reach the store, and the refused
    // delete did not remove the record.
    EXPECT_EQ(program.Await(cloud->LoadDataAsync("profile", "default", {})), "before");
}

// Writes of one key go out one at a time in call order; other keys do not wait. A write
// cancelled while it waits is never sent, and the one behind it still waits for the one
// before it. A batch is one call carrying every value, and takes its turn in each of its
// keys: it waits for the write of any of them before it, and a later write of any of them
// waits for it; a key it does not carry never waits.
TEST(CloudSaveAdapterTest, WritesOfAKeyGoOutOneAtATimeInCallOrder) {
    using Begin = std::function<Platform::Async::Task<void>(IDataPersistence&, Platform::Async::CancellationToken)>;
    // The three helpers return a write that has yet to be started, so the table can be laid out
    // before any adapter exists. They capture key and value by copy because the call runs long
    // after the helper has returned.
    auto save = [](std::string key, std::string value) -> Begin {
        return [key, value](IDataPersistence& adapter, Platform::Async::CancellationToken token) {
            return adapter.SaveDataAsync(key, value, token);
        };
    };
    auto batch = [](std::map<std::string, std::string> values) -> Begin {
        return [values](IDataPersistence& adapter, Platform::Async::CancellationToken token) {
            return adapter.SaveDataBatchAsync(values, token);
        };
    };
    auto remove = [](std::string key) -> Begin {
        return [key](IDataPersistence& adapter, Platform::Async::CancellationToken token) {
            return adapter.DeleteDataAsync(key, token);
        };
    };
    struct Write {
        Begin Start;
        // Such a write gets the token that the test cancels once every write of the case has been
        // started; the others get a token that nothing cancels.
        bool CancelledWhileWaiting;
    };
    // Call is an index into the backend's Calls, not into the case's Writes. In "one key" index 2
    // is "save profile=2", the second write started but the third one sent, since quests went out
    // ahead of it.
    struct Finish {
        std::size_t Call;
        std::vector<std::string> IssuedAfter;
    };
    struct Case {
        const char* Name;
        std::vector<Write> Writes;
        std::vector<std::string> IssuedAtOnce;
        std::vector<Finish> Finishes;
    };
    // At first profile=1 and quests=q are out, while profile=2, the delete and profile=3 wait.
    // Finishing call 0 sends profile=2 alone; finishing that, call 2, sends profile=3. The
    // cancelled delete is in no list.
    const std::vector<std::string> oneKey{"save profile=1", "save quests=q", "save profile=2"};
    // The batch waits for profile=1, and quests=r waits for the batch although no write of quests
    // is out yet: a waiting batch already holds its place in both keys. Finishing call 0 sends the
    // batch as call 2, and finishing that sends quests=r.
    const std::vector<std::string> batched{"save profile=1", "save chat=c", "save profile=2, quests=q"};
    const std::vector<Case> cases{
        {"one key",
         {{save("profile", "1"), false},
          {save("profile", "2"), false},
          {save("quests", "q"), false},
          {remove("profile"), true},
          {save("profile", "3"), false}},
         {"save profile=1", "save quests=q"},
         {{0, oneKey}, {2, {oneKey[0], oneKey[1], oneKey[2], "save profile=3"}}}},
        {"a batch",
         {{save("profile", "1"), false},
          {batch({{"quests", "q"}, {"profile", "2"}}), false},
          {save("quests", "r"), false},
          {save("chat", "c"), false}},
         {"save profile=1", "save chat=c"},
         {{0, batched}, {2, {batched[0], batched[1], batched[2], "save quests=r"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new program and adapter for each case, so that no write or pending queue carries over
        // and the call indexes start at 0.
        GameServicesProgram program;
        ASSERT_TRUE(program.SignIn().Success());
        HeldAdapter held(program);
        auto& backend = *held.Backend;
        Platform::Async::CancellationTokenSource cancel;
        std::vector<Platform::Async::Task<void>> sent;
        std::vector<Platform::Async::Task<void>> cancelled;
        for (const Write& write : c.Writes) {
            const Platform::Async::CancellationToken token =
                write.CancelledWhileWaiting ? cancel.Token() : Platform::Async::CancellationToken();
            (write.CancelledWhileWaiting ? cancelled : sent).push_back(write.Start(*held.Adapter, token));
        }
        // No frame has been stepped since the writes began, so a write with nothing before it must
        // reach the backend within the call that starts it.
        EXPECT_EQ(backend.Issued(), c.IssuedAtOnce);
        // Comes after the check above, so the delete is cancelled while it is really waiting
        // behind profile=2. In the batch case no write holds this token and the call changes
        // nothing.
        cancel.Cancel();
        // The caller learns of the cancellation at once, even though the writes ahead of it are
        // still unfinished.
        for (auto& task : cancelled) EXPECT_TRUE(task.IsCanceled());

        for (const Finish& finish : c.Finishes) {
            // The next write in line must go out during this call, since the list is compared
            // straight after it without stepping a frame.
            backend.Calls[finish.Call].Done->TrySetResult();
            EXPECT_EQ(backend.Issued(), finish.IssuedAfter);
        }
        // The rest, in any order, sends nothing more.
        for (std::size_t i = 0; i < backend.Calls.size(); ++i) backend.Calls[i].Done->TrySetResult();
        // The loop above also reaches calls 0 and 2, which are already finished; completing them a
        // second time must not send a write twice.
        EXPECT_EQ(backend.Issued(), c.Finishes.back().IssuedAfter);
        // Holds the writes that were not cancelled. This shows that the cancelled one did not
        // leave those queued behind it stuck or failed.
        for (auto& task : sent) EXPECT_TRUE(task.IsCompletedSuccessfully());
    }
}

// A failed batch reaches its caller. Refused as a whole for what it carries, it is a
// warning (its caller writes the values one by one, and each of those reports its own
// failure); a batch of one value, or one that fails for the service's state, is
// reported as a failed save.
TEST(CloudSaveAdapterTest, ABatchRefusedAsAWholeIsAWarningAndAnyOtherFailureIsReported) {
    // Exceptions and Warnings are the numbers of log entries expected at each level. In every row
    // they add up to one, so a failure is reported once, at one level.
    struct Case {
        const char* Name;
        ServicesErrorReason Reason;
        std::map<std::string, std::string> Values;
        std::size_t Exceptions;
        std::size_t Warnings;
    };
    // TooLarge appears twice to show that the number of values decides: with two there is
    // something to write one by one, so it is a warning, but with one there is nothing smaller to
    // try and the save has failed. For a busy service splitting would not help, so two values
    // still give an exception.
    const std::vector<Case> cases{
        {"too large", ServicesErrorReason::TooLarge, {{"a", "1"}, {"b", "2"}}, 0, 1},
        {"too many keys", ServicesErrorReason::KeyLimitExceeded, {{"a", "1"}, {"b", "2"}}, 0, 1},
        {"one value too large", ServicesErrorReason::TooLarge, {{"a", "1"}}, 1, 0},
        {"busy", ServicesErrorReason::ServiceUnavailable, {{"a", "1"}, {"b", "2"}}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameServicesProgram program;
        ASSERT_TRUE(program.SignIn().Success());
        HeldAdapter held(program);
        auto batch = held.Adapter->SaveDataBatchAsync(c.Values, {});
        // Stops the test if the batch was not sent as exactly one call, since Calls[0] below needs
        // an entry to exist.
        ASSERT_EQ(held.Backend->Calls.size(), 1u);
        held.Backend->Calls[0].Done->TrySetException(std::make_exception_ptr(ServicesException(c.Reason, "refused")));
        // The caller gets the original reason in every row, whichever level was logged, and can
        // use it to decide whether to write the values singly.
        EXPECT_EQ(ReasonOf(program, std::move(batch)), c.Reason);
        EXPECT_EQ(program.Log.Exceptions().size(), c.Exceptions);
        EXPECT_EQ(program.Log.Lines(LogType::Warning).size(), c.Warnings);
    }
}

// Which failures of a save are about what it carried, so that its values may still go
// out one by one; looked for through nested failures.
TEST(CloudSaveAdapterTest, ARefusalAsAWholeIsTheRequestsFaultNotTheServices) {
    auto services = [](ServicesErrorReason reason) { return std::make_exception_ptr(ServicesException(reason, "x")); };
    // Wraps a failure in a runtime_error that says nothing about its cause. throw_with_nested
    // picks up the exception being handled, so it has to be called inside the first catch; the
    // second catch takes the combined exception as a pointer.
    auto nested = [](std::exception_ptr inner) {
        try {
            std::rethrow_exception(inner);
        } catch (...) {
            try {
                std::throw_with_nested(std::runtime_error("request failed"));
            } catch (...) {
                return std::current_exception();
            }
        }
    };
    using Platform::Services::ServicesHttpException;
    struct Case {
        const char* Name;
        std::exception_ptr Failure;
        bool Refused;
    };
    // The HTTP rows show that the status decides: 413 concerns the size of the request, 503 the
    // state of the service. The nested row fails if only the outermost exception is examined. An
    // unknown exception counts as not refused.
    const std::vector<Case> cases{
        {"too large", services(ServicesErrorReason::TooLarge), true},
        {"too many keys", services(ServicesErrorReason::KeyLimitExceeded), true},
        {"a key outside the form", services(ServicesErrorReason::InvalidArgument), true},
        {"HTTP 413", std::make_exception_ptr(ServicesHttpException(413, "payload too large")), true},
        {"nested too large", nested(services(ServicesErrorReason::TooLarge)), true},
        {"busy", services(ServicesErrorReason::ServiceUnavailable), false},
        {"no connection", services(ServicesErrorReason::NoInternetConnection), false},
        {"not signed in", services(ServicesErrorReason::NotSignedIn), false},
        {"HTTP 503", std::make_exception_ptr(ServicesHttpException(503, "unavailable")), false},
        {"cancellation", std::make_exception_ptr(Platform::Async::OperationCanceledException()), false},
        {"anything else", std::make_exception_ptr(std::logic_error("bug")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(IsRefusedAsAWhole(c.Failure), c.Refused);
    }
}

// How each failure is logged, walking through nested failures.
TEST(CloudSaveAdapterTest, FailuresAreSortedForTheLog) {
    using Platform::Services::ServicesHttpException;
    // NotFoundIsSafe is an input, passed on to the call; the two counts are what the log must hold
    // afterwards. Both at 0 means that the failure is left out of exceptions and warnings alike.
    struct Case {
        const char* Name;
        std::exception_ptr Failure;
        bool NotFoundIsSafe;
        std::size_t Exceptions;
        std::size_t Warnings;
    };
    auto nested = [](std::exception_ptr inner) {
        try {
            std::rethrow_exception(inner);
        } catch (...) {
            try {
                std::throw_with_nested(std::runtime_error("request failed"));
            } catch (...) {
                return std::current_exception();
            }
        }
    };
    auto services = [](ServicesErrorReason reason) { return std::make_exception_ptr(ServicesException(reason, "x")); };
    // The same NotFound is silent with the flag set and an exception without it, while
    // KeyLimitExceeded stays an exception even with the flag set, so the flag excuses not-found
    // alone. Status 503 is an exception, but 501, 429 and a nested 404 are warnings. A nested
    // failure is sorted by its inner cause, not by the runtime_error around it.
    const Case cases[] = {
        {"cancellation", std::make_exception_ptr(Platform::Async::OperationCanceledException()), false, 0, 0},
        {"HTTP 503", std::make_exception_ptr(ServicesHttpException(503, "unavailable")), false, 1, 0},
        {"HTTP 501", std::make_exception_ptr(ServicesHttpException(501, "not implemented")), false, 0, 1},
        {"HTTP 429", std::make_exception_ptr(ServicesHttpException(429, "throttled")), false, 0, 1},
        {"no connection", services(ServicesErrorReason::NoInternetConnection), false, 0, 0},
        {"not found, safe", services(ServicesErrorReason::NotFound), true, 0, 0},
        {"not found on save", services(ServicesErrorReason::NotFound), false, 1, 0},
        {"too many keys", services(ServicesErrorReason::KeyLimitExceeded), true, 1, 0},
        {"nested no connection", nested(services(ServicesErrorReason::NoInternetConnection)), false, 0, 0},
        {"nested HTTP 404", nested(std::make_exception_ptr(ServicesHttpException(404, "gone"))), false, 0, 1},
        {"anything else", std::make_exception_ptr(std::logic_error("bug")), false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh recorder for each row, gone at the end of the pass, so the counts cover this one
        // failure. No program is needed because the function is static.
        Platform::Testing::ScopedRecordingLogHandler log;
        GameServicesCloudSave::ProcessCloudSaveException(c.Failure, c.NotFoundIsSafe);
        EXPECT_EQ(log.Exceptions().size(), c.Exceptions);
        EXPECT_EQ(log.Lines(LogType::Warning).size(), c.Warnings);
    }
}

}  // namespace
}  // namespace Game::GameServices::Testing
