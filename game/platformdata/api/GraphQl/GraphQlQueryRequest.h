#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "Platform/Json/Json.h"
#include "base/results/APIResponse.h"
#include "base/serialization/JsonUtils.h"
#include "game/platformdata/api/GraphQl/GraphQlErrorUtils.h"
#include "game/platformdata/api/GraphQl/GraphQlQueryResult.h"
#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/GraphQlRequestInfo.h"

namespace Game::PlatformData {

template <typename T>
concept GraphQlDataHolder = std::derived_from<T, GraphQlQueryData> && std::default_initializable<T>;

template <typename T>
concept GraphQlVariables = std::derived_from<T, GraphQlParameters>;

// A sink of transfer progress, 0 to 1.
using GraphQlProgress = std::function<void(float)>;

// Receives each failed attempt's result.
template <typename TDataHolder>
using GraphQlRetryCallback = std::function<void(const Base::Results::APIResponse<std::shared_ptr<TDataHolder>>&)>;

// A call's result with its data type erased; GraphQlQueryRequest::Typed restores it.
using GraphQlAnyResponse = Base::Results::APIResponse<std::shared_ptr<void>>;

// What the data type of a call makes of a 200 response body: its data and its
// formatted GraphQL errors. Throws when the body is not a readable response.
struct GraphQlResponseBody {
    std::shared_ptr<void> Data;
    std::string FormattedErrors;
};
using GraphQlResponseReader = std::function<GraphQlResponseBody(const std::string& body)>;

// One QueryAsync call with its types erased: the transports are plain classes with
// their exchange in a .cpp, and the typed side only writes the body and reads the
// response (ReadResponse runs on a worker thread and touches nothing but its input).
struct GraphQlQueryRequest {
    GraphQlRequestInfo Query;
    std::string Payload;  // the UTF-8 JSON body, made once for every attempt
    GraphQlResponseReader ReadResponse;
    GraphQlProgress Progress;
    std::function<void(const GraphQlAnyResponse&)> OnRetry;
    bool AutoRetry = true;

    // {"query": query.Query, "variables": variables} with the record's own member
    // names, no indentation. A record that cannot be written, or a text that is not
    // UTF-8, throws here: the caller's mistake, not a backend failure.
    template <GraphQlDataHolder TDataHolder, GraphQlVariables TParameters>
    static GraphQlQueryRequest Create(GraphQlRequestInfo query, const TParameters& variables, GraphQlProgress progress,
                                      GraphQlRetryCallback<TDataHolder> onRetry, bool autoRetry) {
        Platform::Json::Document body = Platform::Json::Document::object();
        body["query"] = query.Query;
        body["variables"] = variables;
        GraphQlQueryRequest request;
        request.Payload = body.dump();
        request.Query = std::move(query);
        request.ReadResponse = &ReadBody<TDataHolder>;
        request.Progress = std::move(progress);
        if (onRetry) {
            request.OnRetry = [onRetry = std::move(onRetry)](const GraphQlAnyResponse& failed) {
                onRetry(Typed<TDataHolder>(failed));
            };
        }
        request.AutoRetry = autoRetry;
        return request;
    }

    template <typename TDataHolder>
    static Base::Results::APIResponse<std::shared_ptr<TDataHolder>> Typed(const GraphQlAnyResponse& response) {
        return Base::Results::APIResponse<std::shared_ptr<TDataHolder>>(
            response.Time(), response.Exception(), std::static_pointer_cast<TDataHolder>(response.Data()));
    }

    template <typename TDataHolder>
    static GraphQlResponseBody ReadBody(const std::string& body) {
        const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
        auto result = Base::Serialization::JsonUtils::Deserialize<GraphQlQueryResult<TDataHolder>>(bytes);
        return GraphQlResponseBody{std::move(result.Data), GraphQlErrorUtils::FormatGraphQlErrors(result)};
    }
};

}  // namespace Game::PlatformData
