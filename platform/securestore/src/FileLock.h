#pragma once

#include <filesystem>
#include <string>

namespace Platform::SecureStore {

// An advisory lock (flock) on a lock file, held while this lives. Exclusive for a
// writer, shared for readers; another program using the same lock file waits.
class FileLock {
public:
    FileLock() = default;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // False with the reason in error when the file cannot be opened or locked.
    static bool Acquire(const std::filesystem::path& file, bool exclusive, FileLock& lock, std::string& error);

    bool IsHeld() const { return _descriptor >= 0; }

private:
    void Release();

    int _descriptor = -1;
};

}  // namespace Platform::SecureStore
