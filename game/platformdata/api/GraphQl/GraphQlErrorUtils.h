#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/results/APIResponse.h"
#include "base/serialization/JsonUtils.h"
#include "game/platformdata/api/GraphQl/GraphQlError.h"
#include "game/platformdata/api/GraphQl/GraphQlQueryResult.h"
#include "game/platformdata/api/GraphQl/WebRequestException.h"

namespace Game::PlatformData {

// The texts a caller receives for GraphQL and HTTP failures.
class GraphQlErrorUtils {
public:
    // Reads a response body's GraphQL errors as one text (FormatGraphQlErrors); throws
    // when the body is not a readable response.
    using BodyErrorFormatter = std::function<std::string(const std::string& body)>;

    // Each error's GetHumanString, blank ones dropped, joined by "\n"; empty when there
    // are no errors.
    template <typename T>
    static std::string FormatGraphQlErrors(const GraphQlQueryResult<T>& result) {
        return FormatGraphQlErrors(result.Errors);
    }
    static std::string FormatGraphQlErrors(const std::optional<std::vector<std::shared_ptr<GraphQlError>>>& errors);

    // A failed exchange as a result: the GraphQL errors of its body when it has any,
    // else the transport's text, else the exception itself.
    template <typename T>
    static Base::Results::APIResponse<std::shared_ptr<T>> WebRequestExceptionToResponseError(
        const WebRequestException& error) {
        const Base::Results::APIResponse<> failure = WebRequestExceptionToResponseError(error, &FormatBodyErrors<T>);
        return Base::Results::APIResponse<std::shared_ptr<T>>::FromException(failure.Exception());
    }
    static Base::Results::APIResponse<> WebRequestExceptionToResponseError(const WebRequestException& error,
                                                                           const BodyErrorFormatter& formatBodyErrors);

    // Every line break ("\r\n", a lone "\r", a lone "\n") becomes ";".
    static std::string ConvertToUserFriendlyError(const std::string& errorResponse);

    // The body read as the response of data type T, its errors formatted.
    template <typename T>
    static std::string FormatBodyErrors(const std::string& body) {
        const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
        const auto result = Base::Serialization::JsonUtils::Deserialize<GraphQlQueryResult<T>>(bytes);
        return FormatGraphQlErrors(result);
    }
};

}  // namespace Game::PlatformData
