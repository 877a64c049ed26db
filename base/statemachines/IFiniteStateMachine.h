#pragma once

#include <functional>
#include <span>

#include "Platform/Bus/Subscription.h"
#include "base/statemachines/IState.h"

namespace Base::StateMachines {

// Runs one state at a time out of a set keyed by the enumeration TState.
template <typename TState>
class IFiniteStateMachine {
public:
    virtual ~IFiniteStateMachine() = default;

    // Raised with the current state's key when the current state reports its end.
    [[nodiscard]] virtual Platform::Bus::Subscription SubscribeStateFinished(std::function<void(TState)> listener) = 0;
    virtual void Initialize(std::span<IState<TState>* const> initialStates) = 0;
    virtual void ChangeState(TState newStateEnum) = 0;
    virtual void UpdateStateMachine() = 0;
    virtual TState CurrentState() const = 0;
};

}  // namespace Base::StateMachines
