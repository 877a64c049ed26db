/*
 * Checks the instance lock on real files: who gets it, when it passes on, and what happens to the
 * folder it lives in. Each test works in its own temporary folder, and the outcome, the held state
 * and the file modes are checked separately.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "IpcTestDirectory.h"
#include "Platform/Ipc/InstanceLock.h"

namespace Platform::Ipc {
namespace {

TEST(InstanceLockTest, OnlyOneHolderAtATimeAndTheNextOneTakesItOnceReleased) {
    Testing::IpcTestDirectory directory;
    const auto file = directory.Path() / "links.lock";
    std::string error;

    // Both holders live in one process, so a plain POSIX record lock, which belongs to the
    // process, would not conflict here and the second attempt would succeed.
    InstanceLock first;
    ASSERT_EQ(InstanceLock::TryAcquire(file, first, error), InstanceLock::Outcome::Acquired) << error;
    EXPECT_TRUE(first.IsHeld());
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits, leaving owner read and write only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    InstanceLock second;
    EXPECT_EQ(InstanceLock::TryAcquire(file, second, error), InstanceLock::Outcome::HeldByAnother);
    EXPECT_FALSE(second.IsHeld());

    // The lock must follow the move: were it let go with the emptied object, the next attempt
    // would succeed.
    InstanceLock moved = std::move(first);
    EXPECT_EQ(InstanceLock::TryAcquire(file, second, error), InstanceLock::Outcome::HeldByAnother)
        << "a moved lock is still held";
    moved.Release();
    EXPECT_EQ(InstanceLock::TryAcquire(file, second, error), InstanceLock::Outcome::Acquired) << error;
}

// A fresh data folder (a new profile's) has no folder for the lock yet: it is made,
// private, and the lock taken.
TEST(InstanceLockTest, AFolderThatIsNotThereIsMadePrivateAndTheLockTaken) {
    Testing::IpcTestDirectory directory;
    const auto folder = directory.Path() / "profiles" / "ada";
    InstanceLock lock;
    std::string error;
    ASSERT_EQ(InstanceLock::TryAcquire(folder / "links.lock", lock, error), InstanceLock::Outcome::Acquired) << error;
    EXPECT_TRUE(lock.IsHeld());
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(InstanceLockTest, AFolderThatCannotBeMadeIsAFailureWithItsReason) {
    Testing::IpcTestDirectory directory;
    const auto file = directory.Path() / "a-file";
    std::ofstream(file) << "not a folder";
    InstanceLock lock;
    std::string error;
    // The path runs through a regular file, so the "links" folder cannot be created beneath it.
    EXPECT_EQ(InstanceLock::TryAcquire(file / "links" / "links.lock", lock, error), InstanceLock::Outcome::Failed);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << "what stands in the way is left as it was";
}

}  // namespace
}  // namespace Platform::Ipc
