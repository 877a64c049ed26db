#pragma once

#include <string_view>

namespace Platform::Services {

// Why a call to the game-services backend failed, as a caller tells failures apart: the
// cloud-save adapter stays silent about NoInternetConnection and, for reads and deletes,
// NotFound; everything else is reported.
enum class ServicesErrorReason {
    Unknown = 0,
    NoInternetConnection,
    // The backend was not initialised, or is initialising.
    NotInitialized,
    // No player is signed in (no player id or no access token).
    NotSignedIn,
    // The sign-in token was refused: form, issuer, audience, signature or expiry.
    InvalidToken,
    InvalidArgument,
    NotFound,
    KeyLimitExceeded,
    // A value or a request is larger than the backend accepts.
    TooLarge,
    // A balance change would leave the currency's range (below 0, above its maximum).
    BalanceOutOfRange,
    // The data store stayed locked by another process for longer than the busy wait.
    ServiceUnavailable,
    Conflict,
    // The backend's own data on this machine cannot be used by this version: a database
    // that is damaged or was made by a newer version. Trying again cannot help; the
    // message names the file and what is wrong with it.
    DataUnusable,
    // The signed-in caller may not make this call: a call kept for a game server's
    // credentials made with a student's sign-in.
    PermissionDenied,
};

// The member's name ("NotFound").
std::string_view ToString(ServicesErrorReason reason);

}  // namespace Platform::Services
