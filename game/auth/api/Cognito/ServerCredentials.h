#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Auth {

struct ServerCredentialLimits {
    // A password file larger than this is no password file (a path given by mistake).
    std::size_t MaxPasswordFileBytes = 1024;
};

// The dedicated server's account: "-userName" on the command line, and its password from
// "-password", else from the file named by "-passwordFile", else from the environment
// variable KORVO_SERVER_PASSWORD. A command line is visible to every user of the machine;
// the file and the variable keep the password off it. None of these values, nor the
// command line, is ever logged: the log lines name what is missing or refused.
class ServerCredentials {
public:
    static constexpr const char* UserNameCLA = "-userName";
    static constexpr const char* PasswordCLA = "-password";
    static constexpr const char* PasswordFileCLA = "-passwordFile";
    static constexpr const char* PasswordVariable = "KORVO_SERVER_PASSWORD";

    using Limits = ServerCredentialLimits;

    using VariableLookup = std::function<std::optional<std::string>(std::string_view name)>;

    // The value of "-userName"; none (and the error line "Username not provided") without.
    static std::optional<std::string> UserName();
    // The password from the first source that has one; none (and the error line
    // "Password not provided") when none has. Without a lookup the process environment is read.
    static std::optional<std::string> Password(const VariableLookup& lookup = {}, Limits limits = {});

    // Whether the account the device remembers (its e-mail; none when nothing is
    // remembered) is not the one this run is to sign in as, so that it is signed out
    // before the start-up sign-in: a "-userName" that names another account (compared
    // exactly), or on a server no "-userName" at all, since a server runs only as the
    // account it is given. Logs nothing.
    static bool RemembersAnotherAccount(const std::optional<std::string>& rememberedEmail, bool server);

    // The file's content without one trailing line break, when it is a regular file of this
    // user that no one else may read or write, and not larger than the limit; none (with an
    // error line saying why, without the path) otherwise.
    static std::optional<std::string> ReadPasswordFile(const std::filesystem::path& file, Limits limits = {});
};

}  // namespace Game::Auth
