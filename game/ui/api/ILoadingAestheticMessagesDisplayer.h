#pragma once

#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Game::UI {

// Shows texts one after another while something loads, until all are shown, Stop() is
// called or the token is cancelled.
class ILoadingAestheticMessagesDisplayer {
public:
    virtual ~ILoadingAestheticMessagesDisplayer() = default;

    virtual Platform::Async::Task<void> StartAsync(std::vector<std::string> messages,
                                                   Platform::Async::CancellationToken cancellationToken) = 0;
    // Ends the sequence after the text on screen.
    virtual void Stop() = 0;
};

}  // namespace Game::UI
