#include "Platform/Ipc/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Platform::Ipc {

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
