/*
 * Finds the account name and password that a run is given, and tells whether the device remembers
 * a different account. The password is looked for on the command line, then in a file named there,
 * then in an environment variable, and the first that is not blank wins. Blank values count as
 * absent throughout. The log lines name the source that failed, not its content.
 */
#include "game/auth/api/Cognito/ServerCredentials.h"

#include <cstdlib>

#include "Platform/Log/Debug.h"
#include "Platform/SecureStore/PrivateFile.h"
#include "base/utils/ApplicationUtility.h"
#include "base/utils/StringUtils.h"

namespace Game::Auth {

using Base::Utils::ApplicationUtility;
using Base::Utils::StringUtils;
using Platform::Log::Debug;
using Platform::SecureStore::PrivateFile;

namespace {

// The copy into a string supplies the terminating zero that getenv needs and a string_view does
// not promise.
std::optional<std::string> Environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

// Only tests for blanks: a value with spaces around it is passed on untrimmed.
std::optional<std::string> Given(std::optional<std::string> value) {
    if (!value || StringUtils::IsNullOrWhiteSpace(*value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> ServerCredentials::UserName() {
    std::optional<std::string> userName;
    ApplicationUtility::TryGetCommandLineStringArgument(UserNameCLA, userName);
    userName = Given(std::move(userName));
    if (!userName) Debug::LogError("Username not provided");
    return userName;
}

// Nothing remembered means no other account. Without a name on the command line a server answers
// true, as it may not run on a remembered account, and a player's device false. Otherwise the
// comparison is exact, so "Ann" and "ann" are different accounts.
bool ServerCredentials::RemembersAnotherAccount(const std::optional<std::string>& rememberedEmail, bool server) {
    if (!rememberedEmail || StringUtils::IsNullOrWhiteSpace(*rememberedEmail)) return false;
    std::optional<std::string> userName;
    // Reads the argument itself because UserName logs an error when the name is missing, which is
    // normal on a player's device.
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
        // A file that is refused or blank does not end the search; the variable below is still
        // tried.
        if (password = Given(ReadPasswordFile(*file, limits)); password) return password;
    }

    // A lookup given by the caller replaces the process environment entirely; the two are not
    // combined.
    password = Given(lookup ? lookup(PasswordVariable) : Environment(PasswordVariable));
    if (!password) Debug::LogError("Password not provided");
    return password;
}

// The file's checks are the owner-only reader's; each refusal has its own line here.
std::optional<std::string> ServerCredentials::ReadPasswordFile(const std::filesystem::path& file, Limits limits) {
    using Status = PrivateFile::OwnerOnlyStatus;
    std::string content;
    switch (PrivateFile::ReadOwnerOnly(file, limits.MaxPasswordFileBytes, content)) {
        case Status::Read:
            break;
        case Status::CannotOpen:
            Debug::LogError("The -passwordFile file cannot be opened");
            return std::nullopt;
        case Status::NotRegularFile:
            Debug::LogError("The -passwordFile file is not a regular file");
            return std::nullopt;
        case Status::OtherOwner:
            Debug::LogError("The -passwordFile file belongs to another user");
            return std::nullopt;
        case Status::OpenToOthers:
            Debug::LogError(
                "The -passwordFile file may be read or changed by other users; allow its owner alone (chmod 600)");
            return std::nullopt;
        case Status::TooLarge:
            Debug::LogError("The -passwordFile file is too large to hold a password");
            return std::nullopt;
        case Status::CannotRead:
            Debug::LogError("The -passwordFile file cannot be read");
            return std::nullopt;
    }
    // Takes off one line ending, such as an editor adds: "abc\r\n" becomes "abc", while "abc\n\n"
    // keeps one newline. Other spaces stay, since they may belong to the password.
    if (!content.empty() && content.back() == '\n') content.pop_back();
    if (!content.empty() && content.back() == '\r') content.pop_back();
    return content;
}

}  // namespace Game::Auth
