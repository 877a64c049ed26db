#pragma once

#include "game/platformdata/api/Realtime/IGraphQlSubscriber.h"

namespace Runtime::Backend {

// GraphQL subscriptions over the hosted service's real-time WebSocket.
class IGraphQlWebSocketClient : public IGraphQlSubscriber {};

}  // namespace Runtime::Backend
