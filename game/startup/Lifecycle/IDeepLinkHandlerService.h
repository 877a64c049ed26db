#pragma once

#include <string>

#include "Platform/Async/Task.h"

namespace Game::Startup {

// Publishes the deep links that reach the program.
class IDeepLinkHandlerService {
public:
    virtual ~IDeepLinkHandlerService() = default;

    // Publishes the whole link, unchecked, on the asynchronous bus and completes when
    // every listener has.
    virtual Platform::Async::Task<void> PublishDeepLink(std::string url) = 0;
};

}  // namespace Game::Startup
