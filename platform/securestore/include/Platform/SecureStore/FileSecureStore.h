#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Platform/SecureStore/ISecureStore.h"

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

// Secrets encrypted at rest in the user's data folder: each value sealed with
// AES-256-GCM under a random key kept in its own file, bound to its name (a value moved
// under another name does not open). Every operation holds the lock file; a write reads
// the current file, changes one value, writes a temporary file and renames it over the
// old one, so a crash or a second program leaves the old or the new file, never half of
// one. No cache: every read goes to the file. The file format is in
// docs/wire/secure-store.md.
class FileSecureStore final : public ISecureStore {
public:
    explicit FileSecureStore(FileSecureStoreOptions options);

    std::optional<std::string> Get(std::string_view name) override;
    bool Set(std::string_view name, std::string_view value) override;
    bool Remove(std::string_view name) override;

    const FileSecureStoreOptions& Options() const { return _options; }

private:
    // Logs a problem the first time it is seen since the last successful write.
    void ReportOnce(const std::string& what, const std::string& message);
    void ClearReports() { _reported.clear(); }

    FileSecureStoreOptions _options;
    std::mutex _mutex;
    std::set<std::string> _reported;
};

}  // namespace Platform::SecureStore
