/*
 * Turns GraphQL and HTTP failures into text for the caller. A failed exchange is tried from the
 * most specific source to the least: its body goes through the given formatter, then the transport
 * text is used, and last the exception itself. The other two functions only build strings and
 * share no state.
 */
#include "game/platformdata/api/GraphQl/GraphQlErrorUtils.h"

#include <exception>

#include "Platform/Json/Scalars.h"

namespace Game::PlatformData {

std::string GraphQlErrorUtils::FormatGraphQlErrors(
    const std::optional<std::vector<std::shared_ptr<GraphQlError>>>& errors) {
    if (!errors) return {};
    std::string text;
    bool first = true;
    for (const auto& error : *errors) {
        if (!error) continue;
        const std::string line = error->GetHumanString();
        // Skipped entries leave `first` untouched, so they add no stray separator: null, "A", "",
        // "B" gives "A\nB".
        if (Platform::Json::IsBlank(line)) continue;
        if (!first) text += '\n';
        text += line;
        first = false;
    }
    return text;
}

Base::Results::APIResponse<> GraphQlErrorUtils::WebRequestExceptionToResponseError(
    const WebRequestException& error, const BodyErrorFormatter& formatBodyErrors) {
    if (!Platform::Json::IsBlank(error.ResponseBody())) {
        try {
            const std::string text = formatBodyErrors(error.ResponseBody());
            if (!Platform::Json::IsBlank(text)) return Base::Results::APIResponse<>::FromError(text);
        } catch (const std::exception&) {
            // Gateways and proxies answer failures with pages of their own; a body that
            // is no GraphQL response only means the next texts apply.
        }
    }
    if (Platform::Json::IsBlank(error.TransportError())) {
        // The result holds its own copy of the exception, so it may outlive the reference passed
        // in.
        return Base::Results::APIResponse<>::FromException(std::make_exception_ptr(error));
    }
    return Base::Results::APIResponse<>::FromError(error.TransportError());
}

std::string GraphQlErrorUtils::ConvertToUserFriendlyError(const std::string& errorResponse) {
    std::string text;
    text.reserve(errorResponse.size());
    for (std::size_t i = 0; i < errorResponse.size(); ++i) {
        const char c = errorResponse[i];
        if (c == '\r') {
            // Stepping over the '\n' makes the pair count once: "a\r\n\nb" becomes "a;;b", not
            // "a;;;b".
            if (i + 1 < errorResponse.size() && errorResponse[i + 1] == '\n') ++i;
            text += ';';
        } else if (c == '\n') {
            text += ';';
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace Game::PlatformData
