#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Json {

// A document that does not fit the type it is read into (or a value that cannot be
// written) in a way nlohmann-json itself does not detect: an unknown enumeration text,
// a vector that is no object, an unregistered "$type".
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Platform::Json
