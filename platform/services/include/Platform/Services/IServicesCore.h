#pragma once

#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Platform::Services {

// How the backend is started: the environment whose data it reaches (each environment
// keeps its own data) and the profile, which tells apart several players of one device
// (a game client and a second editor client, or the dedicated server).
struct InitializationOptions {
    std::string EnvironmentName;
    std::string ProfileName;
};

enum class ServicesState { Uninitialized = 0, Initializing = 1, Initialized = 2 };

// The start of the backend. Every other call needs it to have completed. Calls are made
// on the main thread and complete there.
class IServicesCore {
public:
    virtual ~IServicesCore() = default;

    // Concurrent calls share one start-up; once it succeeded, later calls with the same
    // environment succeed at once and a different environment is an InvalidArgument. A
    // failed or cancelled start leaves the backend Uninitialized, so it may be tried again.
    virtual Async::Task<void> InitializeAsync(InitializationOptions options, Async::CancellationToken cancellation) = 0;
    virtual ServicesState State() const = 0;
    // The environment and profile of the completed start-up; empty before.
    virtual const InitializationOptions& Options() const = 0;
};

}  // namespace Platform::Services
