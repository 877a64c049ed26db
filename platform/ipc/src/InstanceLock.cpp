#include "Platform/Ipc/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace Platform::Ipc {

namespace {

// The lock's folder and any missing above it; the last one made private (0700), since
// the lock lives among the user's own data.
bool MakeFolder(const std::filesystem::path& folder, std::string& error) {
    if (folder.empty()) return true;
    std::error_code code;
    if (std::filesystem::is_directory(folder, code)) return true;
    if (!std::filesystem::create_directories(folder, code) && code) {
        error = "cannot make the folder " + folder.string() + " of the lock file: " + code.message();
        return false;
    }
    if (::chmod(folder.c_str(), 0700) != 0) {
        error = "cannot make the folder " + folder.string() + " private: " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        Release();
        _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
}

InstanceLock::~InstanceLock() { Release(); }

void InstanceLock::Release() {
    if (_descriptor < 0) return;
    ::close(_descriptor);  // closing the last descriptor of the open file drops the lock
    _descriptor = -1;
}

InstanceLock::Outcome InstanceLock::TryAcquire(const std::filesystem::path& file, InstanceLock& lock,
                                               std::string& error) {
    lock.Release();
    // A fresh data folder (a new profile's) has no folder for its lock yet.
    if (!MakeFolder(file.parent_path(), error)) return Outcome::Failed;
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        error = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return Outcome::Failed;
    }
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        if (reason == EINTR) continue;
        ::close(descriptor);
        if (reason == EWOULDBLOCK) return Outcome::HeldByAnother;
        error = "cannot lock " + file.string() + ": " + std::strerror(reason);
        return Outcome::Failed;
    }
    lock._descriptor = descriptor;
    return Outcome::Acquired;
}

}  // namespace Platform::Ipc
