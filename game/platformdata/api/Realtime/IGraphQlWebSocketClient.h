#pragma once

#include "game/platformdata/api/Realtime/IGraphQlSubscriber.h"

namespace Game::PlatformData {

// GraphQL subscriptions over the hosted service's real-time WebSocket.
class IGraphQlWebSocketClient : public IGraphQlSubscriber {};

}  // namespace Game::PlatformData
