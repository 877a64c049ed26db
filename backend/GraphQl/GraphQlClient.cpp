/*
 * Hands each query to the resolved HTTP client and returns that client's task directly, so its
 * result or failure reaches the caller with no handling here.
 */
#include "backend/GraphQl/GraphQlClient.h"

#include <utility>

namespace Runtime::Backend {

GraphQlClient::GraphQlClient(Platform::Di::IObjectResolver& resolver)
    : _graphQlHttpClient(resolver.Resolve<IGraphQlHttpClient>()) {}

Platform::Async::Task<GraphQlAnyResponse> GraphQlClient::SendQueryAsync(
    GraphQlQueryRequest request, Platform::Async::CancellationToken cancellationToken) {
    return _graphQlHttpClient->SendQueryAsync(std::move(request), std::move(cancellationToken));
}

}  // namespace Runtime::Backend
