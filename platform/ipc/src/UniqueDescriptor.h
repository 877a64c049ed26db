/*
 * Owns one file descriptor and closes it exactly once: moving hands it over and leaves -1 behind,
 * and copying is ruled out because two owners would close the same number.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace Platform::Ipc::Detail {

// A file descriptor closed when this goes.
class UniqueDescriptor {
public:
    UniqueDescriptor() = default;
    explicit UniqueDescriptor(int descriptor) : _descriptor(descriptor) {}
    UniqueDescriptor(UniqueDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    UniqueDescriptor& operator=(UniqueDescriptor&& other) noexcept {
        if (this != &other) Reset(std::exchange(other._descriptor, -1));
        return *this;
    }
    UniqueDescriptor(const UniqueDescriptor&) = delete;
    UniqueDescriptor& operator=(const UniqueDescriptor&) = delete;
    ~UniqueDescriptor() { Reset(); }

    int Get() const { return _descriptor; }
    bool IsOpen() const { return _descriptor >= 0; }
    // Closes the held descriptor before taking the new one, so never pass the one already held.
    void Reset(int descriptor = -1) {
        if (_descriptor >= 0) ::close(_descriptor);
        _descriptor = descriptor;
    }

private:
    int _descriptor = -1;
};

}  // namespace Platform::Ipc::Detail
