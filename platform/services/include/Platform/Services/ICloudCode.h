#pragma once

#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Platform::Services {

// Functions that run on the backend, called by name with JSON arguments; the answer is
// the function's JSON text. Needs a signed-in player; an unknown function raises NotFound.
class ICloudCode {
public:
    virtual ~ICloudCode() = default;
    virtual Async::Task<std::string> CallEndpointAsync(std::string function, std::string argumentsJson,
                                                       Async::CancellationToken cancellation) = 0;
};

}  // namespace Platform::Services
