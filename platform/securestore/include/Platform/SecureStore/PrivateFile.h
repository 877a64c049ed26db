#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform::SecureStore {

// Files only their owner may read (0600) in folders only their owner may enter (0700).
class PrivateFile {
public:
    enum class ReadStatus { Missing, Failed, Read };
    // Why ReadOwnerOnly read a file or refused it.
    enum class OwnerOnlyStatus {
        Read,
        CannotOpen,      // missing, a link, or not readable by this process
        NotRegularFile,  // a folder, a device, a pipe, or one that cannot be examined
        OtherOwner,      // belongs to another user
        OpenToOthers,    // its group or other users may read, write or run it
        TooLarge,        // longer than the limit
        CannotRead,
    };

    // The whole file; Failed with the reason in error when it exists but cannot be read.
    // A file that others may read is narrowed to 0600 first (and that is noted in
    // error, with the status still Read).
    static ReadStatus Read(const std::filesystem::path& file, std::string& contents, std::string& error);
    // Writes a temporary file beside it (0600, flushed to disk), then renames it over the
    // file: the old or the new contents, never a part. False with the reason in error.
    static bool WriteReplacing(const std::filesystem::path& file, std::string_view contents, std::string& error);
    // The whole file when it is a regular file of this process's user that no one else may
    // read, write or run, and at most maxBytes long; contents is empty on any refusal.
    // Opened without following a link (nor waiting on a pipe) and checked on the open
    // descriptor, so that what is checked is what is read. Nothing is narrowed: a file
    // given by someone else's hand is refused rather than repaired.
    static OwnerOnlyStatus ReadOwnerOnly(const std::filesystem::path& file, std::size_t maxBytes,
                                         std::string& contents);
    // Makes the file when it is missing (empty; an existing one keeps its contents) and
    // leaves it readable and writable by its owner alone, for a program that writes it in
    // its own way afterwards. Never follows a link. False with the reason in error.
    static bool MakeOwnerOnly(const std::filesystem::path& file, std::string& error);
    // The folder and its missing parents; the folder itself is made 0700.
    static bool MakeFolder(const std::filesystem::path& folder, std::string& error);
};

}  // namespace Platform::SecureStore
