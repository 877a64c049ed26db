#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Ipc/InstanceLock.h"

namespace App {

// A profile's data folder belongs to one running program at a time. Two programs on one
// profile would each load its records and write them back from memory, so the one that
// stops last would put back what the other had saved. The first start takes an advisory
// lock file in the folder and holds it for the program's life (the system drops it when
// the process ends, however it ends); a later start on the folder is refused.
class ProfileLock {
public:
    static constexpr const char* LockFileName = "korvo-profile.lock";

    // Takes the folder's lock. Throws std::runtime_error with the line saying why when
    // another program holds it ("<profile> is in use by another program (its data folder
    // <folder> is locked); end that one first") or when it cannot be taken. `profile`
    // names the profile as NameOf does.
    static ProfileLock Take(const std::filesystem::path& dataFolder, const std::string& profile);

    // How a start names its profile: "The profile <name>" for the one given with
    // "--profile", else "The server's profile" or "The default profile".
    static std::string NameOf(const std::optional<std::string>& profile, bool batchMode);

    ProfileLock() = default;

private:
    explicit ProfileLock(Platform::Ipc::InstanceLock lock) : _lock(std::move(lock)) {}

    Platform::Ipc::InstanceLock _lock;
};

}  // namespace App
