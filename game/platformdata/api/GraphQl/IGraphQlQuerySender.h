#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "game/platformdata/api/GraphQl/GraphQlQueryRequest.h"

namespace Game::PlatformData {

// The query side shared by the GraphQL client and its HTTP transport. QueryAsync is the
// typed call; SendQueryAsync is what an implementation (or a test double) provides.
class IGraphQlQuerySender {
public:
    virtual ~IGraphQlQuerySender() = default;

    // Sends the operation with its variables and returns its data, or the failure as
    // a result. Only a record that cannot be written as JSON fails the task itself.
    template <GraphQlDataHolder TDataHolder, GraphQlVariables TParameters>
    Platform::Async::Task<Base::Results::APIResponse<std::shared_ptr<TDataHolder>>> QueryAsync(
        GraphQlRequestInfo query, TParameters variables,
        Platform::Async::CancellationToken cancellationToken = Platform::Async::CancellationToken::None(),
        GraphQlProgress progress = {}, GraphQlRetryCallback<TDataHolder> onRetry = {}, bool autoRetry = true) {
        GraphQlQueryRequest request = GraphQlQueryRequest::Create<TDataHolder>(
            std::move(query), variables, std::move(progress), std::move(onRetry), autoRetry);
        Platform::Async::Task<GraphQlAnyResponse> sending = SendQueryAsync(std::move(request), cancellationToken);
        const GraphQlAnyResponse response = co_await sending;
        co_return GraphQlQueryRequest::Typed<TDataHolder>(response);
    }

    virtual Platform::Async::Task<GraphQlAnyResponse> SendQueryAsync(
        GraphQlQueryRequest request, Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::PlatformData
