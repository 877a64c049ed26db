#pragma once

#include <filesystem>
#include <string>

namespace Platform::Ipc {

// Which process of a kind runs first: an exclusive advisory lock (flock) on a lock file
// (mode 0600), held while this lives. The system drops it when its process ends, so a
// crashed holder never leaves it taken. Two locks on one file in one process also
// exclude each other.
class InstanceLock {
public:
    enum class Outcome { Acquired, HeldByAnother, Failed };

    InstanceLock() = default;
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // Never waits. The file's folder is made when missing (mode 0700). Failed, with the
    // reason in error, when the folder cannot be made or the file cannot be opened or
    // locked for another reason than another holder.
    static Outcome TryAcquire(const std::filesystem::path& file, InstanceLock& lock, std::string& error);

    bool IsHeld() const { return _descriptor >= 0; }
    void Release();

private:
    int _descriptor = -1;
};

}  // namespace Platform::Ipc
