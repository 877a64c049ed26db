#pragma once

#include <cassert>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "Platform/Bus/Subscription.h"
#include "Platform/Log/Debug.h"
#include "base/collections/ListenerList.h"
#include "base/statemachines/EnumText.h"
#include "base/statemachines/IFiniteStateMachine.h"
#include "base/statemachines/IState.h"

namespace Base::StateMachines {

// One current state out of a table keyed by TState (the enemies' behaviour).
//   inputs: Initialize with the states, ChangeState by key, UpdateStateMachine once a
//           frame, and the current state's "finished" reports;
//   state:  the table, the current state and the one subscription to its reports;
//   output: exit and enter calls on the states, and the machine's own "finished" event,
//           raised only for a report of the current state. The machine never changes
//           state by itself: its owner decides in its listener.
//
// A change asked for while another one runs (a listener or a state's Enter or Exit that
// calls ChangeState) waits until that one has finished and then runs, in the order
// asked, so every state that is entered is exited before the next one is entered.
// The states are not owned (scene components, owned by their game object).
template <typename TState>
class FiniteStateMachine : public IFiniteStateMachine<TState> {
public:
    FiniteStateMachine() = default;
    FiniteStateMachine(const FiniteStateMachine&) = delete;
    FiniteStateMachine& operator=(const FiniteStateMachine&) = delete;

    [[nodiscard]] Platform::Bus::Subscription SubscribeStateFinished(std::function<void(TState)> listener) override {
        return _stateFinished.Add(std::move(listener));
    }

    // Registers the states in order (a repeated key is skipped with a warning) and enters
    // the first element without exiting anything; an empty list leaves no current state.
    void Initialize(std::span<IState<TState>* const> initialStates) override {
        for (IState<TState>* state : initialStates) {
            assert(state && "a state machine needs real states");
            if (!state) continue;
            if (!_states.emplace(state->StateEnum(), state).second) {
                Platform::Log::Debug::LogWarning(
                    fmt::format("State {} already exists in the state machine.", EnumText(state->StateEnum())));
            }
        }
        if (initialStates.empty() || !initialStates.front()) return;
        Start(*initialStates.front());
    }

    // Changes to the registered state of that key, unless it is the current one or the
    // current state refuses the transition; an unregistered key is ignored.
    void ChangeState(TState newStateEnum) override {
        const auto found = _states.find(newStateEnum);
        if (found == _states.end()) return;
        ChangeTo(*found->second, false);
    }

    void UpdateStateMachine() override {
        if (_currentState) _currentState->UpdateState();
    }

    // The current state's key; the enumeration's zero value before Initialize.
    TState CurrentState() const override { return _currentState ? _currentState->StateEnum() : TState{}; }

private:
    struct PendingChange {
        IState<TState>* state;
        bool force;
    };

    void Start(IState<TState>& state) {
        _currentState = &state;
        _currentFinished = state.SubscribeStateFinished([this](TState stateEnum) { OnStateFinished(stateEnum); });
        state.EnterState();
    }

    void ChangeTo(IState<TState>& state, bool force) {
        _pending.push_back({&state, force});
        if (_changing) return;
        _changing = true;
        try {
            while (!_pending.empty()) {
                const PendingChange next = _pending.front();
                _pending.pop_front();
                Perform(*next.state, next.force);
            }
        } catch (...) {
            _pending.clear();
            _changing = false;
            throw;
        }
        _changing = false;
    }

    void Perform(IState<TState>& state, bool force) {
        if (!_currentState) {
            Start(state);
            return;
        }
        if (!force && (&state == _currentState || !_currentState->IsValidTransition(state))) return;
        _currentState->ExitState();
        _currentFinished.Dispose();
        Start(state);
    }

    void OnStateFinished(TState stateEnum) {
        if (_currentState && stateEnum == _currentState->StateEnum()) _stateFinished.Raise(stateEnum);
    }

    std::map<TState, IState<TState>*> _states;
    IState<TState>* _currentState = nullptr;
    Platform::Bus::Subscription _currentFinished;
    Base::Collections::ListenerList<TState> _stateFinished;
    bool _changing = false;
    std::deque<PendingChange> _pending;
};

}  // namespace Base::StateMachines
