#include "game/auth/api/Cognito/ServerCredentials.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "Platform/Log/Debug.h"
#include "base/utils/ApplicationUtility.h"
#include "base/utils/StringUtils.h"

namespace Game::Auth {

using Platform::Log::Debug;
using Base::Utils::ApplicationUtility;
using Base::Utils::StringUtils;

namespace {

std::optional<std::string> Environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> Given(std::optional<std::string> value) {
    if (!value || StringUtils::IsNullOrWhiteSpace(*value)) return std::nullopt;
    return value;
}

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_descriptor >= 0) ::close(_descriptor);
    }
    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

}  // namespace

std::optional<std::string> ServerCredentials::UserName() {
    std::optional<std::string> userName;
    ApplicationUtility::TryGetCommandLineStringArgument(UserNameCLA, userName);
    userName = Given(std::move(userName));
    if (!userName) Debug::LogError("Username not provided");
    return userName;
}

bool ServerCredentials::RemembersAnotherAccount(const std::optional<std::string>& rememberedEmail, bool server) {
    if (!rememberedEmail || StringUtils::IsNullOrWhiteSpace(*rememberedEmail)) return false;
    std::optional<std::string> userName;
    ApplicationUtility::TryGetCommandLineStringArgument(UserNameCLA, userName);
    userName = Given(std::move(userName));
    if (!userName) return server;
    return *userName != *rememberedEmail;
}

std::optional<std::string> ServerCredentials::Password(const VariableLookup& lookup, Limits limits) {
    std::optional<std::string> password;
    ApplicationUtility::TryGetCommandLineStringArgument(PasswordCLA, password);
    if (password = Given(std::move(password)); password) return password;

    std::optional<std::string> file;
    if (ApplicationUtility::TryGetCommandLineStringArgument(PasswordFileCLA, file) && file && !file->empty()) {
        if (password = Given(ReadPasswordFile(*file, limits)); password) return password;
    }

    password = Given(lookup ? lookup(PasswordVariable) : Environment(PasswordVariable));
    if (!password) Debug::LogError("Password not provided");
    return password;
}

// Opened without following a link and checked on the open descriptor, so what is checked
// is what is read.
std::optional<std::string> ServerCredentials::ReadPasswordFile(const std::filesystem::path& file, Limits limits) {
    const FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (descriptor.Get() < 0) {
        Debug::LogError("The -passwordFile file cannot be opened");
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(descriptor.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        Debug::LogError("The -passwordFile file is not a regular file");
        return std::nullopt;
    }
    if (status.st_uid != ::geteuid()) {
        Debug::LogError("The -passwordFile file belongs to another user");
        return std::nullopt;
    }
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        Debug::LogError("The -passwordFile file may be read or changed by other users; allow its owner alone (chmod 600)");
        return std::nullopt;
    }
    if (static_cast<std::size_t>(status.st_size) > limits.MaxPasswordFileBytes) {
        Debug::LogError("The -passwordFile file is too large to hold a password");
        return std::nullopt;
    }
    std::vector<char> buffer(limits.MaxPasswordFileBytes + 1);
    std::size_t total = 0;
    for (;;) {
        const ssize_t read = ::read(descriptor.Get(), buffer.data() + total, buffer.size() - total);
        if (read < 0) {
            Debug::LogError("The -passwordFile file cannot be read");
            return std::nullopt;
        }
        if (read == 0) break;
        total += static_cast<std::size_t>(read);
        if (total > limits.MaxPasswordFileBytes) {
            Debug::LogError("The -passwordFile file is too large to hold a password");
            return std::nullopt;
        }
    }
    std::string content(buffer.data(), total);
    if (!content.empty() && content.back() == '\n') content.pop_back();
    if (!content.empty() && content.back() == '\r') content.pop_back();
    return content;
}

}  // namespace Game::Auth
