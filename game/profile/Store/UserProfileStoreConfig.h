#pragma once

#include <string>

namespace Game::Profile {

// Configuration asset of the profile data store; the constructor holds the defaults.
struct UserProfileStoreConfig {
    // Seconds: the least spacing of non-forced writes of one record (real time) and the
    // autosave period (game time). Frequent enough that a crash loses little, rare
    // enough that a record changed every frame costs one write per period.
    double SaveIntervalInSeconds = 20;
    // Seconds a single storage call may take before it counts as failed. The hosted
    // cloud save answers in well under a second; a call still open after this long is
    // hung (a dead connection), and waiting longer would hold its key's writes back.
    double StorageCallTimeLimitSeconds = 15;
    // Appended to a record's full key to keep stored text that could not be decoded.
    std::string UnreadableBackupSuffix = "_unreadable";
};

}  // namespace Game::Profile
