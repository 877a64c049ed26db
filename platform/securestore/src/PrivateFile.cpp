/*
 * Reads and writes files that only their owner may use, through POSIX calls so that modes, flags
 * and flushing are under control. Permissions are checked and changed on the open descriptor
 * rather than on the path, so they concern the very file being read or written. Read repairs a
 * mode that is too wide, while ReadOwnerOnly refuses such a file. WriteReplacing needs its callers
 * to take turns per file, which FileSecureStore does with its exclusive lock.
 */
#include "Platform/SecureStore/PrivateFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::SecureStore {

namespace {

// Must be called right after the failing call, before another one can change errno.
std::string Reason() { return std::strerror(errno); }

// No permission bit for the group or other users.
bool IsOwnerOnly(mode_t mode) { return (mode & 077) == 0; }

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    // A copy would close the same number twice, and by then it could belong to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }
    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

// A single write may take only part of the bytes, so the loop goes on from where the last one
// stopped. Empty contents succeed without a write.
bool WriteAll(int descriptor, std::string_view contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t count = write(descriptor, contents.data() + written, contents.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// The rename is on disk only once its folder is.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure is not passed on: the rename has already happened, and the new contents are in
    // place.
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

PrivateFile::ReadStatus PrivateFile::Read(const std::filesystem::path& file, std::string& contents,
                                          std::string& error) {
    contents.clear();
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        error = "cannot open (" + Reason() + ")";
        return ReadStatus::Failed;
    }
    struct stat status {};
    // Mode 0644 leaves 044 under the mask 077, so it is narrowed. Failing to narrow does not stop
    // the read; the caller gets the contents and the note.
    if (fstat(descriptor, &status) == 0 && !IsOwnerOnly(status.st_mode)) {
        if (fchmod(descriptor, 0600) == 0) {
            error = "others could read it; narrowed to the owner";
        } else {
            error = "others can read it and it cannot be narrowed (" + Reason() + ")";
        }
    }
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof(buffer));
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            // The reason is taken before close, which may set errno itself.
            error = "cannot read (" + Reason() + ")";
            close(descriptor);
            return ReadStatus::Failed;
        }
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    close(descriptor);
    return ReadStatus::Read;
}

PrivateFile::OwnerOnlyStatus PrivateFile::ReadOwnerOnly(const std::filesystem::path& file, std::size_t maxBytes,
                                                        std::string& contents) {
    contents.clear();
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link. O_NONBLOCK
    // keeps the open from waiting for a writer when the path is a FIFO, which the regular-file
    // check then refuses.
    const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (descriptor.Get() < 0) return OwnerOnlyStatus::CannotOpen;
    struct stat status {};
    if (fstat(descriptor.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return OwnerOnlyStatus::NotRegularFile;
    if (status.st_uid != geteuid()) return OwnerOnlyStatus::OtherOwner;
    if (!IsOwnerOnly(status.st_mode)) return OwnerOnlyStatus::OpenToOthers;
    if (static_cast<std::size_t>(status.st_size) > maxBytes) return OwnerOnlyStatus::TooLarge;
    // One byte beyond the limit tells a file that grew after the check from one that fits.
    std::string buffer(maxBytes + 1, '\0');
    std::size_t total = 0;
    for (;;) {
        // The length asked for is never zero, since the loop goes on only while total is at most
        // maxBytes. A count of 0 therefore means the end of the file. With maxBytes 100, the 101st
        // byte gives TooLarge.
        const ssize_t count = read(descriptor.Get(), buffer.data() + total, buffer.size() - total);
        if (count < 0) return OwnerOnlyStatus::CannotRead;
        if (count == 0) break;
        total += static_cast<std::size_t>(count);
        if (total > maxBytes) return OwnerOnlyStatus::TooLarge;
    }
    buffer.resize(total);
    contents = std::move(buffer);
    return OwnerOnlyStatus::Read;
}

bool PrivateFile::MakeOwnerOnly(const std::filesystem::path& file, std::string& error) {
    // There is no O_TRUNC, so a file that already exists keeps its contents and only its mode
    // changes.
    const Descriptor descriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (descriptor.Get() < 0) {
        error = "cannot open (" + Reason() + ")";
        return false;
    }
    // The mode given to open only applies to a file it makes, and only through the umask.
    if (fchmod(descriptor.Get(), 0600) != 0) {
        error = "cannot make it private (" + Reason() + ")";
        return false;
    }
    return true;
}

bool PrivateFile::WriteReplacing(const std::filesystem::path& file, std::string_view contents, std::string& error) {
    // The temporary file lies in the same folder because rename cannot cross file systems. Its
    // name is fixed, so two writers at once would write into the same one.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    // A temporary file left by a crash is simply written over.
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        error = "cannot create the temporary file (" + Reason() + ")";
        return false;
    }
    // The mode is set before any content goes in, as a leftover file keeps its old mode. The flush
    // must come before the rename, or a crash could leave the new name on unfinished contents.
    const bool written = fchmod(descriptor, 0600) == 0 && WriteAll(descriptor, contents) && fsync(descriptor) == 0;
    const std::string writeError = written ? std::string() : Reason();
    close(descriptor);
    if (!written) {
        error = "cannot write the temporary file (" + writeError + ")";
        unlink(temporary.c_str());
        return false;
    }
    if (rename(temporary.c_str(), file.c_str()) != 0) {
        error = "cannot replace the file (" + Reason() + ")";
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

bool PrivateFile::MakeFolder(const std::filesystem::path& folder, std::string& error) {
    // The parent path of a bare file name is empty; there is nothing to make then.
    if (folder.empty()) return true;
    std::error_code code;
    // A folder that already exists keeps its mode, since it may be shared with other uses.
    const bool existed = std::filesystem::is_directory(folder, code);
    if (!existed) {
        std::filesystem::create_directories(folder, code);
        if (code) {
            error = "cannot make the folder (" + code.message() + ")";
            return false;
        }
        if (chmod(folder.c_str(), 0700) != 0) {
            error = "cannot make the folder private (" + Reason() + ")";
            return false;
        }
    }
    return true;
}

}  // namespace Platform::SecureStore
