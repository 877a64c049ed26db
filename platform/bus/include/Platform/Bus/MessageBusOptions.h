#pragma once

namespace Platform::Bus {

enum class AsyncPublishStrategy { Parallel = 0, Sequential = 1 };

// Shared by every broker registered with them. Parallel: an asynchronous publish
// starts every subscriber, then waits for all; Sequential: one after the other.
struct MessageBusOptions {
    AsyncPublishStrategy DefaultAsyncPublishStrategy = AsyncPublishStrategy::Parallel;
};

}  // namespace Platform::Bus
