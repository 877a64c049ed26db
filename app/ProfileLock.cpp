/*
 * Turns the outcome of one lock attempt into either an object that owns the lock or an exception
 * that opens with the profile's name.
 */
#include "app/ProfileLock.h"

#include <stdexcept>
#include <utility>

namespace App {

ProfileLock ProfileLock::Take(const std::filesystem::path& dataFolder, const std::string& profile) {
    Platform::Ipc::InstanceLock lock;
    std::string error;
    const auto file = dataFolder / LockFileName;
    switch (Platform::Ipc::InstanceLock::TryAcquire(file, lock, error)) {
        case Platform::Ipc::InstanceLock::Outcome::Acquired:
            // The lock moves into the result, so the caller must keep that object for as long as
            // it uses the profile.
            return ProfileLock(std::move(lock));
        case Platform::Ipc::InstanceLock::Outcome::HeldByAnother:
            throw std::runtime_error(profile + " is in use by another program (its data folder " + dataFolder.string() +
                                     " is locked); end that one first");
        case Platform::Ipc::InstanceLock::Outcome::Failed:
            break;
    }
    // Without the lock nothing keeps a second program off the profile's records.
    throw std::runtime_error(profile + " cannot be locked for this program: " + error);
}

std::string ProfileLock::NameOf(const std::optional<std::string>& profile, bool batchMode) {
    // A given name wins over batch mode: "blue" yields "The profile blue" either way.
    if (profile) return "The profile " + *profile;
    return batchMode ? "The server's profile" : "The default profile";
}

}  // namespace App
