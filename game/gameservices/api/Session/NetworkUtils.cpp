/*
 * Maps a session's shutdown reason to the title and message shown to the player. It is a pure
 * lookup apart from the warning logged for a number that matches no case, so it can be called
 * repeatedly and in any order.
 */
#include "game/gameservices/api/Session/NetworkUtils.h"

#include <string>

#include <fmt/format.h>

#include "Platform/Log/Debug.h"

namespace Game::GameServices {

// Each case returns its own pair, so nothing falls through and the code after the switch runs only
// for unmatched values. The braces fill Title first and Message second; both have the same type,
// so swapped texts would still compile.
ShutdownReasonText NetworkUtils::ShutdownReasonToHuman(ShutdownReason reason) {
    // There is no default label, which lets a compiler that checks enum switches point out a
    // reason added to the framework's enumeration but not given a text here.
    switch (reason) {
        case ShutdownReason::Ok:
            // Both optionals stay empty, which differs from holding empty strings: callers can
            // test for a missing title to tell that there is nothing to show.
            return {};
        case ShutdownReason::Error:
            return {"Error", "Shutdown was caused by some internal error"};
        case ShutdownReason::IncompatibleConfiguration:
            return {"Incompatible Config", "Mismatching type between client Server Mode and Shared Mode"};
        case ShutdownReason::ServerInRoom:
            return {"Room name in use", "There's a room with that name! Please try a different name or wait a while."};
        case ShutdownReason::RemovedByRelayLogic:
            return {"Disconnected By Plugin Logic", "You were kicked, the room may have been closed"};
        case ShutdownReason::GameClosed:
            return {"Game Closed", "The session cannot be joined, the game is closed"};
        case ShutdownReason::GameNotFound:
            return {"Game Not Found", "This room does not exist"};
        case ShutdownReason::ConcurrentUserLimitReached:
            // This limit concerns concurrent users (CCU), while GameIsFull below is about the one
            // lobby being full.
            return {"Max Players", "The Max CCU has been reached, please try again later"};
        case ShutdownReason::InvalidRegion:
            return {"Invalid Region", "The currently selected region is invalid"};
        case ShutdownReason::GameIdAlreadyExists:
            return {"ID already exists", "A room with this name has already been created"};
        case ShutdownReason::GameIsFull:
            return {"Game is full", "This lobby is full!"};
        case ShutdownReason::InvalidAuthentication:
            return {"Invalid Authentication", "The Authentication values are invalid"};
        case ShutdownReason::CustomAuthenticationFailed:
            return {"Authentication Failed", "Custom authentication has failed"};
        case ShutdownReason::AuthenticationTicketExpired:
            return {"Authentication Expired", "The authentication ticket has expired"};
        case ShutdownReason::RelayTimeout:
            return {"Cloud Timeout", "The connection with the hosted relay service has timed out"};
        case ShutdownReason::AlreadyRunning:
            return {"Already Running", "The networking session is already running; it was asked to start again"};
        case ShutdownReason::InvalidArguments:
            return {"Invalid Arguments", " StartGame arguments does not meet the requirements"};
        case ShutdownReason::HostMigration:
            return {"Host Migration", "Runner is shutting down because of a Host Migration is about to happen"};
        case ShutdownReason::ConnectionTimeout:
            return {"Connection Timeout", "Connection with a remote server failed by timeout"};
        case ShutdownReason::ConnectionRefused:
            return {"Connection Refused", "Connection with a remote server failed because it was refused"};
        case ShutdownReason::OperationTimeout:
            return {"Operation Timeout", "The current operation has timed out"};
        case ShutdownReason::OperationCanceled:
            return {"Operation Canceled", "The current operation was canceled"};
    }
    // An enum variable can hold a number without an enumerator, so this point is reachable. If
    // 1000 had no case, the warning would end in 1000 and the message would be "1000".
    const std::string number = std::to_string(static_cast<int>(reason));
    Platform::Log::Debug::LogWarning(fmt::format("Unknown ShutdownReason {}", number));
    return {"Unknown Shutdown Reason", number};
}

}  // namespace Game::GameServices
