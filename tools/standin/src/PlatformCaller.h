#pragma once

#include <optional>
#include <string>

namespace Tools::Standin {

// Who a platform request comes from: the holder of the API key, or the user of a valid
// ID token (its "sub", and the student and e-mail its claims name).
struct PlatformCaller {
    bool ApiKey = false;
    std::string Sub;
    std::optional<std::string> StudentId;
    std::optional<std::string> Email;
};

}  // namespace Tools::Standin
