#include "EntryPointDispatcher.h"

#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Async/Task.h"
#include "Platform/Log/Debug.h"

namespace Platform::Di {

namespace {

// Where failures go. Kept apart from the dispatcher's state so that a StartAsync task
// that never ends holds only this, not the state that holds the task.
struct FailureSink {
    EntryPointDispatcher::ExceptionHandler Handler;
    bool Stopped = false;

    void Report(const std::exception_ptr& failure) const {
        if (Stopped || !Handler) {
            Log::Debug::LogException(failure);
            return;
        }
        try {
            Handler(failure);
        } catch (...) {
            // The handler itself failed: neither exception may vanish.
            Log::Debug::LogException(failure);
            Log::Debug::LogException(std::current_exception());
        }
    }
};

struct EntryPoint {
    std::shared_ptr<void> Object;
    IInitializable* Initializable = nullptr;
    IStartable* Startable = nullptr;
    IAsyncStartable* AsyncStartable = nullptr;
    ITickable* Tickable = nullptr;
};

template <typename Call>
void Invoke(const FailureSink& sink, Call&& call) {
    try {
        call();
    } catch (...) {
        sink.Report(std::current_exception());
    }
}

// Awaits one StartAsync task: its failure goes to the sink, a cancellation stays
// silent. Holds the entry point so that its coroutine never outlives it.
Async::Task<void> ObserveStart(Async::Task<void> start, std::shared_ptr<FailureSink> sink,
                               std::shared_ptr<void> entryPoint) {
    std::exception_ptr failure;
    try {
        co_await start;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && !Async::IsCancellation(failure)) sink->Report(failure);
    entryPoint.reset();
}

}  // namespace

struct EntryPointDispatcher::State {
    std::shared_ptr<FailureSink> Sink = std::make_shared<FailureSink>();
    std::vector<EntryPoint> EntryPoints;
    Async::CancellationTokenSource StartCancellation;
    std::vector<Async::Task<void>> StartTasks;
    bool Stopped = false;

    static void Dispatch(const std::shared_ptr<State>& state, Async::PlayerLoop* loop);
    static bool Tick(State& state);
};

void EntryPointDispatcher::State::Dispatch(const std::shared_ptr<State>& state, Async::PlayerLoop* loop) {
    // A copy: a start call may dispose the scope, which clears the list under us; the
    // copy also keeps each object alive through its own call.
    const std::vector<EntryPoint> entryPoints = state->EntryPoints;
    const FailureSink& sink = *state->Sink;
    for (const EntryPoint& entry : entryPoints) {
        if (state->Stopped) return;
        if (entry.Initializable) Invoke(sink, [&] { entry.Initializable->Initialize(); });
    }
    for (const EntryPoint& entry : entryPoints) {
        if (state->Stopped) return;
        if (entry.Startable) Invoke(sink, [&] { entry.Startable->Start(); });
    }
    for (const EntryPoint& entry : entryPoints) {
        if (state->Stopped) return;
        if (!entry.AsyncStartable) continue;
        Async::Task<void> start;
        try {
            start = entry.AsyncStartable->StartAsync(state->StartCancellation.Token());
        } catch (...) {
            // Not a coroutine, or it threw before its body began.
            sink.Report(std::current_exception());
            continue;
        }
        if (!start.IsValid()) continue;
        Async::Task<void> observed = ObserveStart(std::move(start), state->Sink, entry.Object);
        state->StartTasks.push_back(std::move(observed));
    }
    if (state->Stopped) return;

    bool anyTickable = false;
    for (const EntryPoint& entry : entryPoints) anyTickable = anyTickable || entry.Tickable != nullptr;
    if (!anyTickable) return;
    if (!loop) {
        Log::Debug::LogWarning("Entry points are not ticked: the container was built without a frame loop");
        return;
    }
    loop->AddAction(Async::PlayerLoopTiming::Update, [state] { return Tick(*state); });
}

bool EntryPointDispatcher::State::Tick(State& state) {
    // By index: Tick may dispose the scope, which clears the list; the stopped check
    // comes before every access.
    for (std::size_t i = 0; !state.Stopped && i < state.EntryPoints.size(); ++i) {
        if (!state.EntryPoints[i].Tickable) continue;
        const std::shared_ptr<void> keepAlive = state.EntryPoints[i].Object;
        ITickable* tickable = state.EntryPoints[i].Tickable;
        Invoke(*state.Sink, [tickable] { tickable->Tick(); });
    }
    return !state.Stopped;
}

EntryPointDispatcher::EntryPointDispatcher(ExceptionHandler handler) : _state(std::make_shared<State>()) {
    _state->Sink->Handler = std::move(handler);
}

EntryPointDispatcher::~EntryPointDispatcher() { Stop(); }

void EntryPointDispatcher::Add(const Registration& registration, std::shared_ptr<void> object) {
    if (!object) return;
    EntryPoint entry;
    if (registration.AsInitializable) entry.Initializable = registration.AsInitializable(object);
    if (registration.AsStartable) entry.Startable = registration.AsStartable(object);
    if (registration.AsAsyncStartable) entry.AsyncStartable = registration.AsAsyncStartable(object);
    if (registration.AsTickable) entry.Tickable = registration.AsTickable(object);
    entry.Object = std::move(object);
    _state->EntryPoints.push_back(std::move(entry));
}

void EntryPointDispatcher::Schedule() {
    Async::PlayerLoop* loop = Async::PlayerLoop::Current();
    if (!loop) {
        State::Dispatch(_state, nullptr);
        return;
    }
    // After whatever the builder's caller does synchronously next (injecting the scene
    // objects), so that entry points start on fully wired objects.
    loop->Post(Async::PlayerLoopTiming::Initialization, [state = _state, loop] {
        if (!state->Stopped) State::Dispatch(state, loop);
    });
}

void EntryPointDispatcher::Stop() {
    if (_state->Stopped) return;
    _state->Stopped = true;
    // Before the objects are disposed, so that coroutines unwind while they still exist.
    _state->StartCancellation.Cancel();
    _state->Sink->Stopped = true;
    _state->EntryPoints.clear();
    // Dropping a pending observer lets it finish on its own; it never fails.
    _state->StartTasks.clear();
}

}  // namespace Platform::Di
