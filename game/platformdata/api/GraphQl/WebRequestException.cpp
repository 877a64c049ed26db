/*
 * Carries the details of a failed GraphQL exchange in an exception. The base class is initialised
 * before the members, so MessageOf reads transportError while it is still intact, ahead of the
 * std::move.
 */
#include "game/platformdata/api/GraphQl/WebRequestException.h"

#include <utility>

namespace Game::PlatformData {

namespace {

std::string MessageOf(long statusCode, const std::string& transportError) {
    if (!transportError.empty()) return transportError;
    return "GraphQL request failed with HTTP status " + std::to_string(statusCode);
}

}  // namespace

WebRequestException::WebRequestException(long statusCode, std::string transportError, std::string responseBody)
    : std::runtime_error(MessageOf(statusCode, transportError)),
      _statusCode(statusCode),
      _transportError(std::move(transportError)),
      _responseBody(std::move(responseBody)) {}

}  // namespace Game::PlatformData
