#pragma once

#include <stdexcept>
#include <string>

namespace Game::Profile {

// A read of a stored record that did not give the record: the stored text could not be
// decoded (it is kept under BackupKey), or a storage call passed its time limit. The
// caller must not take the record for missing, nor write a default over it.
class UserProfileDataException : public std::runtime_error {
public:
    enum class Reason { Undecodable, TimedOut };

    UserProfileDataException(Reason reason, std::string fullKey, std::string backupKey, const std::string& message)
        : std::runtime_error(message),
          _reason(reason),
          _fullKey(std::move(fullKey)),
          _backupKey(std::move(backupKey)) {}

    Reason Why() const { return _reason; }
    const std::string& FullKey() const { return _fullKey; }
    // Where the unreadable text was kept; empty when it could not be kept or for a time-out.
    const std::string& BackupKey() const { return _backupKey; }

private:
    Reason _reason;
    std::string _fullKey;
    std::string _backupKey;
};

}  // namespace Game::Profile
