#pragma once

#include "game/platformdata/api/GraphQl/IGraphQlQuerySender.h"
#include "game/platformdata/api/Realtime/IGraphQlSubscriber.h"

namespace Game::PlatformData {

// The one GraphQL entry point of the database facade: queries and mutations go to the
// HTTP transport, subscriptions to the real-time client.
class IGraphQlClient : public IGraphQlQuerySender, public IGraphQlSubscriber {};

}  // namespace Game::PlatformData
