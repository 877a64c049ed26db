/*
 * Fixes the number of each way a multiplayer session can end, from Ok at 0 without a gap to 21;
 * the values are written out so that adding or reordering names cannot shift the others.
 */
#pragma once

namespace Game::GameServices {

// Why the networking framework ended a multiplayer session, by its numbers.
enum class ShutdownReason {
    Ok = 0,
    Error = 1,
    IncompatibleConfiguration = 2,
    ServerInRoom = 3,
    DisconnectedByPluginLogic = 4,
    GameClosed = 5,
    GameNotFound = 6,
    MaxCcuReached = 7,
    InvalidRegion = 8,
    GameIdAlreadyExists = 9,
    GameIsFull = 10,
    InvalidAuthentication = 11,
    CustomAuthenticationFailed = 12,
    AuthenticationTicketExpired = 13,
    RelayServiceTimeout = 14,
    AlreadyRunning = 15,
    InvalidArguments = 16,
    HostMigration = 17,
    ConnectionTimeout = 18,
    ConnectionRefused = 19,
    OperationTimeout = 20,
    OperationCanceled = 21,
};

}  // namespace Game::GameServices
