#pragma once

#include <cstdint>

#include "Platform/Net/NetworkEnums.h"

namespace Game::Multiplayer {

// The module's error codes, carried by MultiplayerOperationException's HResult. A refused
// session start is ShutdownReasonStartErrorCode plus its session shutdown reason.
class MultiplayerErrorCodes {
public:
    static constexpr std::int32_t MultiplayerErrorGroup = 3000;
    static constexpr std::int32_t MultiplayerCreateTicketFailedErrorCode = 3001;
    static constexpr std::int32_t HostingPollTicketFailedErrorCode = 3006;
    static constexpr std::int32_t HostingPollTicketTimeoutErrorCode = 3007;
    static constexpr std::int32_t HostingPollTicketUnknownAssignmentStatusErrorCode = 3008;
    static constexpr std::int32_t HostingPollTicketFailedToDetermineTicketStatusErrorCode = 3009;
    static constexpr std::int32_t ExceptionWhileStartingGameErrorCode = 3012;
    // Reserved: raised by nothing.
    static constexpr std::int32_t ExceptionInBeginServerQueryHandlerErrorCode = 3013;
    static constexpr std::int32_t ExceptionWhileGettingServerAllocationErrorCode = 3014;
    static constexpr std::int32_t ExceptionWhileGettingMatchmakingResultsErrorCode = 3015;
    static constexpr std::int32_t ExceptionWhileReadyingServerForPlayersErrorCode = 3017;
    static constexpr std::int32_t FailedToFullyBootstrapNetworkRunner = 3018;
    static constexpr std::int32_t StartGameTimeoutErrorCode = 3019;
    static constexpr std::int32_t ShutdownReasonStartErrorCode = 3050;
    static constexpr std::int32_t SpawnTimeOutExceptionErrorCode = 3060;
    static constexpr std::int32_t ErrorOccuredDuringSpawning = 3061;

    // 3000 up to, not including, 3100.
    static constexpr bool IsMultiplayerErrorCode(std::int32_t code) { return code >= 3000 && code < 3100; }
    // The code of a start refused for `reason`.
    static constexpr std::int32_t ShutdownReasonStartError(Platform::Net::SessionShutdownReason reason) {
        return ShutdownReasonStartErrorCode + static_cast<std::int32_t>(reason);
    }
};

}  // namespace Game::Multiplayer
