#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Platform::Di {

// The start interfaces the container calls on entry points after the build, each kind
// in registration order: every IInitializable, then every IStartable, then every
// IAsyncStartable; ITickable every frame from then on; IDisposable when the scope ends.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

class IAsyncStartable {
public:
    virtual ~IAsyncStartable() = default;
    virtual Async::Task<void> StartAsync(Async::CancellationToken cancellation) = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Platform::Di
