/*
 * Declares the GraphQL client that callers reach through IGraphQlClient; it takes its HTTP
 * transport from the resolver and keeps no other state.
 */
#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "backend/GraphQl/IGraphQlClient.h"
#include "backend/GraphQl/IGraphQlHttpClient.h"

namespace Runtime::Backend {

// Forwards queries to the HTTP transport unchanged.
class GraphQlClient final : public IGraphQlClient {
public:
    explicit GraphQlClient(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<GraphQlAnyResponse> SendQueryAsync(
        GraphQlQueryRequest request, Platform::Async::CancellationToken cancellationToken) override;

private:
    // Shared ownership keeps the transport alive as long as this client.
    std::shared_ptr<IGraphQlHttpClient> _graphQlHttpClient;
};

}  // namespace Runtime::Backend
