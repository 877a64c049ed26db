#pragma once

#include <functional>
#include <string>

#include "game/platformdata/api/GraphQlRequestInfo.h"

namespace Game::PlatformData {

// One subscription of the real-time client, and the handle its subscriber keeps.
// Touched on the main thread only.
struct SubscriptionDetails {
    // A new GUID in its 36-character hyphenated lower-case form.
    std::string Id;
    // {"query": document, "variables": variables} as JSON text, made once.
    std::string Data;
    GraphQlRequestInfo Subscription;
    // Receives the raw payload text of each "data" message of this subscription.
    std::function<void(const std::string& rawPayload)> Callback;
    // The server acknowledged the start ("start_ack"); cleared when the connection closes.
    bool Active = false;
};

}  // namespace Game::PlatformData
