#pragma once

#include <cstdint>

namespace Platform::Net {

// How a runner takes part in a session; the numbers are fixed, configuration stores them.
enum class GameMode : std::int32_t {
    Single = 1,
    Shared = 2,
    Server = 3,
    Host = 4,
    Client = 5,
    AutoHostOrClient = 6,
};

// Why a session ended or a start was refused; the numbers are fixed, the backend's texts
// and the start's answer carry them.
enum class SessionShutdownReason : std::int32_t {
    Ok = 0,
    Error = 1,
    IncompatibleConfiguration = 2,
    ServerInRoom = 3,
    RemovedByRelayLogic = 4,
    GameClosed = 5,
    GameNotFound = 6,
    ConcurrentUserLimitReached = 7,
    InvalidRegion = 8,
    GameIdAlreadyExists = 9,
    GameIsFull = 10,
    InvalidAuthentication = 11,
    CustomAuthenticationFailed = 12,
    AuthenticationTicketExpired = 13,
    RelayTimeout = 14,
    AlreadyRunning = 15,
    InvalidArguments = 16,
    HostMigration = 17,
    ConnectionTimeout = 18,
    ConnectionRefused = 19,
    OperationTimeout = 20,
    OperationCanceled = 21,
};

// How the object provider answered a request for an object's instance.
enum class NetworkObjectAcquireResult {
    Success,
    Failed,
    Retry,  // not ready yet: asked again at the next tick
};

}  // namespace Platform::Net
