#pragma once

#include <functional>

#include "Platform/Bus/Subscription.h"

namespace Base::StateMachines {

// One state of a FiniteStateMachine<TState>, keyed by a member of the enumeration.
template <typename TState>
class IState {
public:
    virtual ~IState() = default;

    virtual TState StateEnum() const = 0;
    virtual void EnterState() = 0;
    virtual void UpdateState() = 0;
    virtual void ExitState() = 0;
    virtual bool IsValidTransition(IState<TState>& newState) = 0;
    // The state reports that it has finished, with its key.
    [[nodiscard]] virtual Platform::Bus::Subscription SubscribeStateFinished(std::function<void(TState)> listener) = 0;
};

}  // namespace Base::StateMachines
