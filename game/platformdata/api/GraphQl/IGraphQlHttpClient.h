#pragma once

#include "game/platformdata/api/GraphQl/IGraphQlQuerySender.h"

namespace Game::PlatformData {

// GraphQL queries and mutations over HTTPS POST to the configured endpoint.
class IGraphQlHttpClient : public IGraphQlQuerySender {};

}  // namespace Game::PlatformData
