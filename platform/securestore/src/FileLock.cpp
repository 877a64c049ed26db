/*
 * Opens a lock file, takes a flock on it and ties the lock to one object that owns the descriptor.
 * A descriptor of -1 means nothing is held, so a moved-from object releases nothing.
 */
#include "FileLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform::SecureStore {

FileLock::FileLock(FileLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        Release();
        _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
}

FileLock::~FileLock() { Release(); }

void FileLock::Release() {
    if (_descriptor < 0) return;
    // Closing the descriptor drops the lock as well; unlocking first says so plainly.
    flock(_descriptor, LOCK_UN);
    close(_descriptor);
    _descriptor = -1;
}

bool FileLock::Acquire(const std::filesystem::path& file, bool exclusive, FileLock& lock, std::string& error) {
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        error = "cannot open the lock file (" + std::string(std::strerror(errno)) + ")";
        return false;
    }
    int result = 0;
    do {
        // This blocks until the lock is granted; a signal can end the wait early with EINTR, and
        // then it is asked again.
        result = flock(descriptor, exclusive ? LOCK_EX : LOCK_SH);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        error = "cannot lock (" + std::string(std::strerror(errno)) + ")";
        close(descriptor);
        return false;
    }
    // A lock this object held before is released only now, so a failed attempt leaves it
    // untouched.
    lock = FileLock();
    lock._descriptor = descriptor;
    return true;
}

}  // namespace Platform::SecureStore
