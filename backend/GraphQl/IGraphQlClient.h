#pragma once

#include "backend/GraphQl/IGraphQlQuerySender.h"

namespace Runtime::Backend {

// The one GraphQL entry point of the database facade: queries and mutations go to the
// HTTP transport. Subscriptions join it with the real-time client.
class IGraphQlClient : public IGraphQlQuerySender {};

}  // namespace Runtime::Backend
