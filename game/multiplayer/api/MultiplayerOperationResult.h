#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "base/utils/CodedException.h"

namespace Game::Multiplayer {

// The failure of a multiplayer operation. Its HResult is a MultiplayerErrorCodes value
// (or 1009 for a cancelled spawn wait), also read as the coded exception's Code().
class MultiplayerOperationException : public Base::Utils::CodedException {
public:
    MultiplayerOperationException(std::int32_t errorCode, const std::string& message)
        : Base::Utils::CodedException(message, errorCode) {}
    // Takes only the given exception's message.
    MultiplayerOperationException(std::int32_t errorCode, const std::exception& cause)
        : Base::Utils::CodedException(cause.what(), errorCode) {}

    std::int32_t HResult() const noexcept { return Code(); }
};

// What every multiplayer operation answers: its result, or its failure. Read-only once made.
template <typename T>
class MultiplayerOperationResult {
public:
    explicit MultiplayerOperationResult(T data) : _data(std::move(data)), _success(true) {}
    explicit MultiplayerOperationResult(std::shared_ptr<const MultiplayerOperationException> exception)
        : _exception(std::move(exception)), _success(false) {}

    static MultiplayerOperationResult FromResult(T data) { return MultiplayerOperationResult(std::move(data)); }
    static MultiplayerOperationResult FromException(MultiplayerOperationException exception) {
        return MultiplayerOperationResult(std::make_shared<const MultiplayerOperationException>(std::move(exception)));
    }
    // A new failure of that code with the given exception's message; the exception itself
    // is not kept.
    static MultiplayerOperationResult FromException(std::int32_t errorCode, const std::exception& cause) {
        return FromException(MultiplayerOperationException(errorCode, cause));
    }
    static MultiplayerOperationResult FromError(std::int32_t errorCode, const std::string& errorMessage) {
        return FromException(MultiplayerOperationException(errorCode, errorMessage));
    }

    // The default when failed.
    const T& Data() const { return _data; }
    // None when successful.
    const std::shared_ptr<const MultiplayerOperationException>& Exception() const { return _exception; }
    // True exactly when made from a result, whatever the result.
    bool Success() const { return _success; }

private:
    T _data{};
    std::shared_ptr<const MultiplayerOperationException> _exception;
    bool _success;
};

// The match found: the matchmaker's match id, or the session name when no matchmaking is used.
struct MultiplayerTicket {
    std::string TicketId;
};

// The match this client joined.
struct MultiplayerMatchInfo {
    std::string MatchId;
};

}  // namespace Game::Multiplayer
