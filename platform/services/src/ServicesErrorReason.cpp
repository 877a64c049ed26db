/*
 * Maps each listed error reason to a fixed text spelled like its enumerator, with a fallback for
 * values that match no case.
 */
#include "Platform/Services/ServicesErrorReason.h"

namespace Platform::Services {

// The views point at string literals, so they stay valid for the whole run and need no owner.
std::string_view ToString(ServicesErrorReason reason) {
    switch (reason) {
        case ServicesErrorReason::Unknown:
            return "Unknown";
        case ServicesErrorReason::NoInternetConnection:
            return "NoInternetConnection";
        case ServicesErrorReason::NotInitialized:
            return "NotInitialized";
        case ServicesErrorReason::NotSignedIn:
            return "NotSignedIn";
        case ServicesErrorReason::InvalidToken:
            return "InvalidToken";
        case ServicesErrorReason::InvalidArgument:
            return "InvalidArgument";
        case ServicesErrorReason::NotFound:
            return "NotFound";
        case ServicesErrorReason::KeyLimitExceeded:
            return "KeyLimitExceeded";
        case ServicesErrorReason::TooLarge:
            return "TooLarge";
        case ServicesErrorReason::BalanceOutOfRange:
            return "BalanceOutOfRange";
        case ServicesErrorReason::ServiceUnavailable:
            return "ServiceUnavailable";
        case ServicesErrorReason::Conflict:
            return "Conflict";
        case ServicesErrorReason::DataUnusable:
            return "DataUnusable";
        case ServicesErrorReason::PermissionDenied:
            return "PermissionDenied";
    }
    // Reached by a value that matches no case, such as an integer cast to the enum; its text
    // equals that of ServicesErrorReason::Unknown, so the text alone cannot tell the two apart.
    return "Unknown";
}

}  // namespace Platform::Services
