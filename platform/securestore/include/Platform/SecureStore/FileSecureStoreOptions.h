#pragma once

#include <filesystem>

namespace Platform::SecureStore {

// Where an encrypted store keeps its three files. The key lives in a file of its own,
// never inside the data file, so that a copy of the data alone reveals nothing.
struct FileSecureStoreOptions {
    // The sealed values (JSON of Base64 texts), mode 0600.
    std::filesystem::path DataFile;
    // 32 random bytes made on the first write, mode 0600.
    std::filesystem::path KeyFile;
    // Taken (flock) around every read and write, so that two programs on one machine
    // (a server and a player) never see or leave half a file.
    std::filesystem::path LockFile;

    // "secrets.dat", "secrets.key" and "secrets.lock" in the folder (made 0700 on the
    // first write).
    static FileSecureStoreOptions InFolder(const std::filesystem::path& folder) {
        return {folder / "secrets.dat", folder / "secrets.key", folder / "secrets.lock"};
    }
};

}  // namespace Platform::SecureStore
