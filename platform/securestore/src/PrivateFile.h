#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform::SecureStore {

// Files only their owner may read (0600) in folders only their owner may enter (0700).
class PrivateFile {
public:
    enum class ReadStatus { Missing, Failed, Read };

    // The whole file; Failed with the reason in error when it exists but cannot be read.
    // A file that others may read is narrowed to 0600 first (and that is noted in
    // error, with the status still Read).
    static ReadStatus Read(const std::filesystem::path& file, std::string& contents, std::string& error);
    // Writes a temporary file beside it (0600, flushed to disk), then renames it over the
    // file: the old or the new contents, never a part. False with the reason in error.
    static bool WriteReplacing(const std::filesystem::path& file, std::string_view contents, std::string& error);
    // The folder and its missing parents; the folder itself is made 0700.
    static bool MakeFolder(const std::filesystem::path& folder, std::string& error);
};

}  // namespace Platform::SecureStore
