#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/Document.h"
#include "game/platformdata/api/GraphQl/GraphQlErrorLocation.h"
#include "game/platformdata/api/GraphQl/ValidationError.h"

namespace Game::PlatformData {

// One entry of a GraphQL response's "errors".
class GraphQlError {
public:
    std::optional<std::string> RawMessage;  // "message"
    std::optional<std::vector<std::string>> Path;
    Platform::Json::Document Data;  // any JSON; null when absent
    std::optional<std::string> ErrorType;
    Platform::Json::Document ErrorInfo;  // any JSON; null when absent
    std::optional<std::vector<GraphQlErrorLocation>> Locations;
    // Not a member of the response: the message itself read as a JSON array of
    // validation errors, when it is one; none otherwise.
    std::optional<std::vector<ValidationError>> ValidationErrors;

    // The validation errors' texts one per line when there are any, else the message
    // on one line (ConvertToUserFriendlyError); an absent message is the empty text.
    std::string GetHumanString() const;

    // Fills ValidationErrors from the message. The platform puts validation failures
    // into the message as a JSON array; any other message simply is not one, so a
    // failed parse leaves ValidationErrors none and is not an error.
    void ReadValidationErrors();
};

// Reads the members, then ReadValidationErrors().
void from_json(const Platform::Json::Document& json, GraphQlError& value);

}  // namespace Game::PlatformData
