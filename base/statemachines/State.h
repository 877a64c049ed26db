#pragma once

#include <functional>
#include <utility>

#include "Platform/Engine/Component.h"
#include "base/collections/ListenerList.h"
#include "base/statemachines/IState.h"

namespace Base::StateMachines {

// Base of states that are scene components (the enemy states). A subclass sets its key,
// enters in EnterState and calls NotifyChangedState when it is done.
template <typename TState>
class State : public Platform::Engine::Component, public IState<TState> {
public:
    TState StateEnum() const override { return _stateEnum; }
    void EnterState() override = 0;
    void UpdateState() override {}
    void ExitState() override {}
    bool IsValidTransition(IState<TState>& newState) override {
        (void)newState;
        return true;
    }
    [[nodiscard]] Platform::Bus::Subscription SubscribeStateFinished(std::function<void(TState)> listener) override {
        return _stateFinished.Add(std::move(listener));
    }

protected:
    void SetStateEnum(TState stateEnum) { _stateEnum = stateEnum; }
    // Tells the listeners that this state has finished with `stateEnum`.
    virtual void NotifyChangedState(TState stateEnum) { _stateFinished.Raise(stateEnum); }

private:
    TState _stateEnum{};
    Base::Collections::ListenerList<TState> _stateFinished;
};

}  // namespace Base::StateMachines
