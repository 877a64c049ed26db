#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Services/EmbeddedGameServices.h"
#include "Platform/Services/ServicesException.h"
#include "game/gameservices/api/CloudSave/GameServicesCloudSave.h"
#include "game/gameservices/api/testing/GameServicesProgram.h"

namespace Game::GameServices::Testing {
namespace {

using Platform::Log::LogType;

// The database's write lock, taken as another process of the machine takes it for a
// write, until this goes.
class OtherProcessWriteLock {
public:
    explicit OtherProcessWriteLock(const std::filesystem::path& database) {
        if (sqlite3_open(database.c_str(), &_db) != SQLITE_OK) return;
        _held = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~OtherProcessWriteLock() {
        if (_held) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(_db);
    }
    OtherProcessWriteLock(const OtherProcessWriteLock&) = delete;
    OtherProcessWriteLock& operator=(const OtherProcessWriteLock&) = delete;

    bool Held() const { return _held; }

private:
    sqlite3* _db = nullptr;
    bool _held = false;
};

// Shows when a write of this process starts to wait for another's lock. SQLite's busy
// wait sleeps through the file-system layer of the connection, so while this lives the
// default layer is the machine's own with its sleep watched; connections opened meanwhile
// use it, and must be closed before this goes.
class BusyWaitWatch {
public:
    BusyWaitWatch() : _base(sqlite3_vfs_find(nullptr)) {
        _layer.Vfs = *_base;
        _layer.Vfs.pNext = nullptr;
        _layer.Vfs.zName = "korvo-busy-wait-watch";
        _layer.Vfs.xSleep = &Sleep;
        _layer.Owner = this;
        sqlite3_vfs_register(&_layer.Vfs, 1);
    }
    ~BusyWaitWatch() {
        sqlite3_vfs_register(_base, 1);
        sqlite3_vfs_unregister(&_layer.Vfs);
    }
    BusyWaitWatch(const BusyWaitWatch&) = delete;
    BusyWaitWatch& operator=(const BusyWaitWatch&) = delete;

    // Forgets the waits so far.
    void Arm() {
        const std::lock_guard lock(_mutex);
        _slept = false;
    }
    // Whether a connection has slept in a busy wait since Arm; the bound only keeps a
    // write that never waits from hanging the test.
    bool WaitForBusyWait() {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, std::chrono::seconds(60), [this] { return _slept; });
    }

private:
    // The layer first, so that the pointer SQLite hands back finds its owner.
    struct Layer {
        sqlite3_vfs Vfs;
        BusyWaitWatch* Owner;
    };

    static int Sleep(sqlite3_vfs* vfs, int microseconds) {
        BusyWaitWatch& self = *reinterpret_cast<Layer*>(vfs)->Owner;
        {
            const std::lock_guard lock(self._mutex);
            self._slept = true;
        }
        self._changed.notify_all();
        return self._base->xSleep(self._base, microseconds);
    }

    sqlite3_vfs* _base;
    Layer _layer{};
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _slept = false;
};

bool FailedOnTheLock(const Platform::Async::Task<void>& write) {
    if (!write.Exception()) return false;
    try {
        std::rethrow_exception(write.Exception());
    } catch (const Platform::Services::ServicesException& error) {
        return error.Reason() == Platform::Services::ServicesErrorReason::ServiceUnavailable;
    } catch (...) {
        return false;
    }
}

// The program ends while its writes are held up by another process: one in the
// database's busy wait, one queued behind it on the worker, one waiting for its key's
// turn in the adapter. The worker's outcomes arrive after the adapter and the backend
// are gone; none of them may touch what is gone, none may pass for written, and each
// lost write shows in the log.
TEST(CloudSaveTeardownTest, WritesInFlightWhenTheProgramEndsFailAndAreReported) {
    // Before the program, whose database connection is opened through it.
    BusyWaitWatch busyWait;
    ProgramSetup setup;
    setup.Services = [](Platform::Services::EmbeddedServicesOptions& options) {
        options.BusyTimeoutMilliseconds = 100;
    };
    GameServicesProgram program(setup);
    ASSERT_TRUE(program.SignInAndSettle());
    auto cloud = program.Resolve<IDataPersistence>();
    program.Await(cloud->SaveDataAsync("profile", "before", {}));
    const auto path = program.Resolve<Platform::Services::EmbeddedGameServices>()->DatabasePath("local");

    struct Write {
        Platform::Async::Task<void> Task;
        const char* Key;
    };
    std::vector<Write> writes;
    {
        OtherProcessWriteLock lock(path);
        ASSERT_TRUE(lock.Held());
        busyWait.Arm();
        writes.push_back({cloud->SaveDataAsync("profile", "busy", {}), "'profile'"});
        // The worker takes the write on its own thread: the others are made once it waits.
        ASSERT_TRUE(busyWait.WaitForBusyWait()) << "the first write never waited for the lock";
        writes.push_back({cloud->SaveDataAsync("quests", "queued", {}), "'quests'"});     // behind it on the worker
        writes.push_back({cloud->SaveDataAsync("profile", "waiting", {}), "'profile'"});  // behind its key's write
        writes.push_back({cloud->DeleteDataAsync("profile", {}), "'profile'"});           // behind that one
        cloud.reset();
        program.Container->Dispose();
        program.Container.reset();
        program.Collection.reset();
        program.Cognito.reset();
    }
    // The worker's outcomes, posted to the frame loop, run now.
    ASSERT_TRUE(program.Engine().PumpUntil(
        [&] {
            for (const auto& write : writes) {
                if (!write.Task.IsCompleted()) return false;
            }
            return true;
        },
        0.0));
    for (const auto& write : writes) EXPECT_FALSE(write.Task.IsCompletedSuccessfully());
    // The running one failed on the lock (reported as before). The two behind its key never
    // left the adapter, which the frame loop did not reach before the end: abandoned. The
    // queued one is abandoned too, unless the busy wait ran out before the end came and the
    // worker got to it (a slow machine), when it failed on the lock in its turn. Each
    // abandoned write, and only those, is reported by its key.
    EXPECT_TRUE(FailedOnTheLock(writes[0].Task));
    EXPECT_TRUE(writes[2].Task.IsCanceled());
    EXPECT_TRUE(writes[3].Task.IsCanceled());
    EXPECT_TRUE(writes[1].Task.IsCanceled() || FailedOnTheLock(writes[1].Task));
    std::vector<std::string> abandoned;
    for (const auto& line : program.Log.Lines(LogType::Error)) {
        if (line.Message.find("abandoned") != std::string::npos) abandoned.push_back(line.Message);
    }
    auto naming = [&abandoned](const char* key) {
        return std::count_if(abandoned.begin(), abandoned.end(),
                             [key](const std::string& line) { return line.find(key) != std::string::npos; });
    };
    auto cancelled = [&writes](const char* key) {
        return std::count_if(writes.begin(), writes.end(), [key](const Write& write) {
            return write.Task.IsCanceled() && std::string(write.Key) == key;
        });
    };
    EXPECT_EQ(abandoned.size(),
              static_cast<std::size_t>(std::count_if(writes.begin(), writes.end(),
                                                     [](const Write& write) { return write.Task.IsCanceled(); })));
    EXPECT_EQ(naming("'quests'"), cancelled("'quests'"));
    EXPECT_EQ(naming("'profile'"), cancelled("'profile'"));
}

}  // namespace
}  // namespace Game::GameServices::Testing
