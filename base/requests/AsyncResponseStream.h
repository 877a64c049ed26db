#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"

namespace Base::Requests {

// A pull-based asynchronous stream of answers:
//
//   AsyncResponseStream<Answer> stream = fanOut.InvokeAllLazyAsync(request, token);
//   while (true) {
//       Platform::Async::Task<bool> next = stream.MoveNextAsync();
//       bool more = co_await next;
//       if (!more) break;
//       Use(stream.Current());
//   }
//
//   inputs: a source that, at the first pull, gives the list of calls to make;
//   state:  that list once taken, the index of the next call, the last answer;
//   output: each MoveNextAsync makes the next call and completes with true once its
//           answer is in Current, false after the last one; a failing call fails that
//           MoveNextAsync. Nothing is called before the consumer pulls.
// Pull once at a time: a second MoveNextAsync while one is pending fails.
template <typename TResponse>
class AsyncResponseStream {
public:
    using Call = std::function<Platform::Async::Task<TResponse>()>;
    using CallSource = std::function<std::vector<Call>()>;

    explicit AsyncResponseStream(CallSource source) : _state(std::make_shared<State>()) {
        _state->Source = std::move(source);
    }

    Platform::Async::Task<bool> MoveNextAsync() { return MoveNext(_state); }

    // The answer of the last MoveNextAsync that completed with true.
    const TResponse& Current() const {
        if (!_state->Current) throw std::logic_error("AsyncResponseStream.Current: no answer has been read");
        return *_state->Current;
    }

private:
    struct State {
        CallSource Source;
        std::optional<std::vector<Call>> Calls;
        std::size_t Next = 0;
        std::optional<TResponse> Current;
        bool Pending = false;
    };

    // The pending flag is cleared on every way out, the failing ones included.
    struct PendingGuard {
        State* state;
        ~PendingGuard() { state->Pending = false; }
    };

    static Platform::Async::Task<bool> MoveNext(std::shared_ptr<State> state) {
        if (state->Pending)
            throw std::logic_error("AsyncResponseStream.MoveNextAsync: the previous pull is still pending");
        state->Pending = true;
        PendingGuard guard{state.get()};
        if (!state->Calls) state->Calls = state->Source ? state->Source() : std::vector<Call>();
        if (state->Next >= state->Calls->size()) {
            state->Current.reset();
            co_return false;
        }
        Call& call = (*state->Calls)[state->Next++];
        Platform::Async::Task<TResponse> answer = call();
        TResponse value = co_await answer;
        state->Current.emplace(std::move(value));
        co_return true;
    }

    std::shared_ptr<State> _state;
};

}  // namespace Base::Requests
