#pragma once

#include "game/platformdata/api/Push/ISubscriptionMessageHandler.h"

namespace Game::PlatformData {

// Hands each message the platform pushes for the signed-in student to every registered
// handler that wants it.
class IServerSubscriptionMessageService {
public:
    virtual ~IServerSubscriptionMessageService() = default;
    // Adding a handler twice keeps one; handlers are served in registration order. The
    // handler is borrowed: one that may go away first unregisters before it does.
    virtual void RegisterHandler(ISubscriptionMessageHandler* handler) = 0;
    virtual void UnregisterHandler(ISubscriptionMessageHandler* handler) = 0;
};

}  // namespace Game::PlatformData
