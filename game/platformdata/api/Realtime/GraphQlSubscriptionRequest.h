#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "Platform/Json/Json.h"
#include "base/serialization/JsonUtils.h"
#include "game/platformdata/api/GraphQl/GraphQlQueryRequest.h"
#include "game/platformdata/api/GraphQl/GraphQlQueryResult.h"

namespace Game::PlatformData {

// One subscribe call with its types erased: the typed side writes the data and wraps
// the caller's call-back; the real-time client is a plain class.
struct GraphQlSubscriptionRequest {
    GraphQlRequestInfo Subscription;
    std::string Data;
    std::function<void(const std::string& rawPayload)> Callback;

    // Data is {"query": subscription.Query, "variables": variables} as the HTTP body is
    // written. The call-back reads each raw payload as a GraphQL result of TDataHolder
    // and hands on its data (none for a payload without data; its "errors" are not
    // looked at); a payload that does not read throws out of the call-back.
    template <GraphQlDataHolder TDataHolder, GraphQlVariables TParameters>
    static GraphQlSubscriptionRequest Create(GraphQlRequestInfo subscription, const TParameters& variables,
                                             std::function<void(std::shared_ptr<TDataHolder>)> callback) {
        Platform::Json::Document data = Platform::Json::Document::object();
        data["query"] = subscription.Query;
        data["variables"] = variables;
        GraphQlSubscriptionRequest request;
        request.Subscription = std::move(subscription);
        request.Data = data.dump();
        request.Callback = [callback = std::move(callback)](const std::string& rawPayload) {
            const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(rawPayload.data()), rawPayload.size());
            auto result = Base::Serialization::JsonUtils::Deserialize<GraphQlQueryResult<TDataHolder>>(bytes);
            if (callback) callback(std::move(result.Data));
        };
        return request;
    }
};

}  // namespace Game::PlatformData
