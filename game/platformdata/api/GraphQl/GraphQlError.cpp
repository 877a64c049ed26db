/*
 * Turns one entry of a response's error list into an object and into text for display. Reading
 * fills the plain members first and then tries the message as a nested JSON array of validation
 * errors; the display text prefers those over the message.
 */
#include "game/platformdata/api/GraphQl/GraphQlError.h"

#include <exception>

#include "Platform/Json/Json.h"
#include "game/platformdata/api/GraphQl/GraphQlErrorUtils.h"
#include "game/platformdata/api/GraphQl/JsonTextArray.h"

namespace Game::PlatformData {

std::string GraphQlError::GetHumanString() const {
    if (ValidationErrors && !ValidationErrors->empty()) {
        std::string text;
        for (std::size_t i = 0; i < ValidationErrors->size(); ++i) {
            // The line break goes between entries and not after the last: "A" and "B" give two
            // lines with no trailing break.
            if (i > 0) text += '\n';
            text += (*ValidationErrors)[i].GetHumanString();
        }
        return text;
    }
    return GraphQlErrorUtils::ConvertToUserFriendlyError(RawMessage.value_or(""));
}

void GraphQlError::ReadValidationErrors() {
    // Clears an earlier result first, so each early return below leaves no validation errors.
    ValidationErrors.reset();
    if (!RawMessage || Platform::Json::IsBlank(*RawMessage)) return;
    // A message is outside text like the rest of the answer.
    if (Platform::Json::CheckLimits(*RawMessage)) return;
    const auto parsed = Platform::Json::Document::parse(*RawMessage, nullptr, /*allow_exceptions=*/false);
    // Valid JSON is not enough: a message of "5" parses as a number and stays a plain message.
    // "[]" passes and gives an empty list, which GetHumanString treats like none.
    if (parsed.is_discarded() || !parsed.is_array()) return;
    try {
        ValidationErrors = parsed.get<std::vector<ValidationError>>();
    } catch (const std::exception&) {
        // An array of something else: the message is shown as it stands.
        ValidationErrors.reset();
    }
}

void from_json(const Platform::Json::Document& json, GraphQlError& value) {
    using Platform::Json::Member;
    const auto members =
        std::make_tuple(Member("message", &GraphQlError::RawMessage), Member("data", &GraphQlError::Data),
                        Member("errorType", &GraphQlError::ErrorType), Member("errorInfo", &GraphQlError::ErrorInfo),
                        Member("locations", &GraphQlError::Locations));
    Platform::Json::ReadMembers(json, value, members);
    const auto path = json.find("path");
    // Read apart from the member list because GraphQL paths mix field names with numeric list
    // indexes, while Path holds strings.
    if (path != json.end()) value.Path = JsonTextArray::Read(*path);
    // Must follow ReadMembers, which sets the RawMessage that this call parses.
    value.ReadValidationErrors();
}

}  // namespace Game::PlatformData
