#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Services/EmbeddedGameServices.h"
#include "Platform/Services/ServicesException.h"
#include "backend/GameServices/CloudSave/GameServicesCloudSave.h"
#include "backend/tests/GameServices/GameServicesProgram.h"

namespace Runtime::GameServices::Testing {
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

// The program ends while its writes are held up by another process: one in the
// database's busy wait, one queued behind it on the worker, one waiting for its key's
// turn in the adapter. The worker's outcomes arrive after the adapter and the backend
// are gone; none of them may touch what is gone, none may pass for written, and each
// lost write shows in the log.
TEST(CloudSaveTeardownTest, WritesInFlightWhenTheProgramEndsFailAndAreReported) {
    ProgramSetup setup;
    setup.Services = [](Platform::Services::EmbeddedServicesOptions& options) {
        options.BusyTimeoutMilliseconds = 100;
    };
    GameServicesProgram program(setup);
    ASSERT_TRUE(program.SignInAndSettle());
    auto cloud = program.Resolve<IDataPersistence>();
    program.Await(cloud->SaveDataAsync("profile", "before", {}));
    const auto path = program.Resolve<Platform::Services::EmbeddedGameServices>()->DatabasePath("local");

    std::vector<Platform::Async::Task<void>> writes;
    {
        OtherProcessWriteLock lock(path);
        ASSERT_TRUE(lock.Held());
        writes.push_back(cloud->SaveDataAsync("profile", "busy", {}));     // in the busy wait
        writes.push_back(cloud->SaveDataAsync("quests", "queued", {}));    // behind it on the worker
        writes.push_back(cloud->SaveDataAsync("profile", "waiting", {}));  // behind its key's write
        writes.push_back(cloud->DeleteDataAsync("profile", {}));           // behind that one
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
                if (!write.IsCompleted()) return false;
            }
            return true;
        },
        0.0));
    for (const auto& write : writes) EXPECT_FALSE(write.IsCompletedSuccessfully());
    // The running one failed on the lock (reported as before); every other one is
    // reported as abandoned, by its key.
    std::vector<std::string> abandoned;
    for (const auto& line : program.Log.Lines(LogType::Error)) {
        if (line.Message.find("abandoned") != std::string::npos) abandoned.push_back(line.Message);
    }
    auto naming = [&abandoned](const char* key) {
        return std::count_if(abandoned.begin(), abandoned.end(),
                             [key](const std::string& line) { return line.find(key) != std::string::npos; });
    };
    EXPECT_EQ(abandoned.size(), 3u);
    EXPECT_EQ(naming("'quests'"), 1);
    EXPECT_EQ(naming("'profile'"), 2);
}

}  // namespace
}  // namespace Runtime::GameServices::Testing
