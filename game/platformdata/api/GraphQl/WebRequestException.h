#pragma once

#include <stdexcept>
#include <string>

namespace Game::PlatformData {

// A GraphQL exchange that did not end in HTTP 200: the transfer failed (TransportError
// holds the HTTP layer's text) or a response came with another status. The message is
// the transport text, or names the status when the transfer itself went through.
class WebRequestException : public std::runtime_error {
public:
    WebRequestException(long statusCode, std::string transportError, std::string responseBody);

    long StatusCode() const { return _statusCode; }
    const std::string& TransportError() const { return _transportError; }
    const std::string& ResponseBody() const { return _responseBody; }

private:
    long _statusCode;
    std::string _transportError;
    std::string _responseBody;
};

}  // namespace Game::PlatformData
