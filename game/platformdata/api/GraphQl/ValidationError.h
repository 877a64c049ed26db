#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/Document.h"

namespace Game::PlatformData {

// One element of the JSON array that the platform's input validation puts, as text,
// into a GraphQL error's message.
class ValidationError {
public:
    std::optional<std::string> Code;
    std::int32_t Minimum = 0;
    std::optional<std::string> Type;
    bool Inclusive = false;
    bool Exact = false;
    std::optional<std::string> Message;
    std::optional<std::vector<std::string>> Path;

    // "Email,Address: is invalid": each path element with its first letter in upper
    // case, joined by "," and followed by ": " and the message; the message alone when
    // there is no path.
    std::string GetHumanString() const;
};

void from_json(const Platform::Json::Document& json, ValidationError& value);

}  // namespace Game::PlatformData
