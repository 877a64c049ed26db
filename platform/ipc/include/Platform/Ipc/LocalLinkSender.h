#pragma once

#include <string>
#include <vector>

#include "Platform/Ipc/LocalLinkChannelOptions.h"

namespace Platform::Ipc {

struct LinkSendResult {
    bool Success = false;
    // Nothing listens on the socket (after every connect attempt): no program runs.
    bool NoListener = false;
    std::string Error;
};

// The second start's end of a local link channel: connects (trying again while the
// running program may still be getting ready), writes the links, and waits for the
// answer. It blocks, for at most ConnectAttempts x ConnectRetryDelay plus twice
// ReadTimeout: it runs once at start-up, before any frame loop exists.
class LocalLinkSender {
public:
    static LinkSendResult Send(const LocalLinkChannelOptions& options, const std::vector<std::string>& links);
};

}  // namespace Platform::Ipc
