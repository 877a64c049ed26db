#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "Platform/Di/ContainerBuilder.h"

namespace Platform::Di {

// Runs the start interfaces of one scope's entry points on the frame loop and ticks
// them, routing every failure to the scope's entry-point exception handler.
//   inputs: the entry points in registration order (Add), one Schedule after the build,
//           Stop when the scope is disposed;
//   state:  the entry points, the start cancellation, the observed StartAsync tasks and
//           a stopped flag, shared with the frame-loop actions that outlive a call;
//   output: at the next Initialization point every Initialize, then every Start, then
//           every StartAsync (not awaited), each kind in registration order; from the
//           same frame on, Tick at every Update point until Stop.
// Without a current frame loop the start calls run at once inside Schedule and nothing
// is ticked (there are no frames to tick on); a warning says so when tickables exist.
class EntryPointDispatcher {
public:
    using ExceptionHandler = std::function<void(std::exception_ptr)>;

    // An empty handler logs the exception (Debug::LogException).
    explicit EntryPointDispatcher(ExceptionHandler handler);
    ~EntryPointDispatcher();
    EntryPointDispatcher(const EntryPointDispatcher&) = delete;
    EntryPointDispatcher& operator=(const EntryPointDispatcher&) = delete;

    void Add(const Registration& registration, std::shared_ptr<void> object);
    void Schedule();
    // Ends ticking, cancels the StartAsync token and drops the entry points; later
    // failures of still-running StartAsync tasks are logged, not handed to the handler.
    // Idempotent.
    void Stop();

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace Platform::Di
