#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "Platform/Ipc/InstanceLock.h"
#include "IpcTestDirectory.h"

namespace Platform::Ipc {
namespace {

TEST(InstanceLockTest, OnlyOneHolderAtATimeAndTheNextOneTakesItOnceReleased) {
    Testing::IpcTestDirectory directory;
    const auto file = directory.Path() / "links.lock";
    std::string error;

    InstanceLock first;
    ASSERT_EQ(InstanceLock::TryAcquire(file, first, error), InstanceLock::Outcome::Acquired) << error;
    EXPECT_TRUE(first.IsHeld());
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    InstanceLock second;
    EXPECT_EQ(InstanceLock::TryAcquire(file, second, error), InstanceLock::Outcome::HeldByAnother);
    EXPECT_FALSE(second.IsHeld());

    InstanceLock moved = std::move(first);
    EXPECT_EQ(InstanceLock::TryAcquire(file, second, error), InstanceLock::Outcome::HeldByAnother)
        << "a moved lock is still held";
    moved.Release();
    EXPECT_EQ(InstanceLock::TryAcquire(file, second, error), InstanceLock::Outcome::Acquired) << error;
}

TEST(InstanceLockTest, AFolderThatIsNotThereIsAFailureWithItsReason) {
    Testing::IpcTestDirectory directory;
    InstanceLock lock;
    std::string error;
    EXPECT_EQ(InstanceLock::TryAcquire(directory.Path() / "missing" / "links.lock", lock, error),
              InstanceLock::Outcome::Failed);
    EXPECT_NE(error.find("links.lock"), std::string::npos) << error;
    EXPECT_FALSE(lock.IsHeld());
}

}  // namespace
}  // namespace Platform::Ipc
