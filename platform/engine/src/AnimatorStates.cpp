/*
 * Runs the state machine of each animator layer: states are added by name, and their behaviours
 * hear of exits and entries. Play and AdvanceStates both switch through ChangeState, which marks
 * the layer as changing while hooks run; a Play from a hook then queues a name instead of nesting
 * a change. Hooks may also add layers or states, or destroy the animator, so ChangeState works on
 * copies of states and looks the layer up again after calling them.
 */
#include <string>
#include <utility>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/Debug.h"

namespace Platform::Engine {

void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}

bool Animator::HasLayer(int layerIndex) const {
    if (layerIndex >= 0 && layerIndex < GetLayerCount()) return true;
    Log::Debug::LogError("The animator has no layer " + std::to_string(layerIndex), this);
    return false;
}

int Animator::FindState(const Layer& layer, std::string_view name) const {
    for (std::size_t index = 0; index < layer.states.size(); ++index) {
        if (layer.states[index].info.name == name) return static_cast<int>(index);
    }
    return -1;
}

// The layer's first state becomes current at once and its clock starts, but no entry hook runs, as
// it can't have behaviours yet. A length of 0 or less is kept as 0, which AdvanceStates reads as a
// state that doesn't end by itself. The next state is looked up only when this one ends, so it may
// be added later.
bool Animator::AddState(std::string name, float length, std::string next, int layerIndex) {
    if (!HasLayer(layerIndex)) return false;
    Layer& layer = _layers[static_cast<std::size_t>(layerIndex)];
    if (FindState(layer, name) >= 0) {
        Log::Debug::LogError("The animator's layer " + layer.name + " already has a state " + name, this);
        return false;
    }
    State& state = layer.states.emplace_back();
    state.info.name = std::move(name);
    state.info.length = length > 0.0f ? length : 0.0f;
    state.next = std::move(next);
    if (layer.current < 0) {
        layer.current = 0;
        layer.enteredAt = Time::GameTimeAsDouble();
    }
    return true;
}

bool Animator::AddStateBehaviour(std::string_view state, std::shared_ptr<StateMachineBehaviour> behaviour,
                                 int layerIndex) {
    if (!HasLayer(layerIndex)) return false;
    Layer& layer = _layers[static_cast<std::size_t>(layerIndex)];
    const int index = FindState(layer, state);
    if (index < 0 || !behaviour) {
        Log::Debug::LogError("The animator's layer " + layer.name + " has no state " + std::string(state), this);
        return false;
    }
    layer.states[static_cast<std::size_t>(index)].behaviours.push_back(std::move(behaviour));
    return true;
}

// During a change the name is only queued, and true then means that the state exists; the switch
// follows once the running hooks are done.
bool Animator::Play(std::string_view state, int layerIndex) {
    if (!HasLayer(layerIndex)) return false;
    Layer& layer = _layers[static_cast<std::size_t>(layerIndex)];
    const int index = FindState(layer, state);
    if (index < 0) {
        Log::Debug::LogError("The animator's layer " + layer.name + " has no state " + std::string(state), this);
        return false;
    }
    if (layer.changing) {
        layer.pending.emplace_back(state);
        return true;
    }
    ChangeState(layerIndex, index);
    return true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (!HasLayer(layerIndex)) return {};
    const Layer& layer = _layers[static_cast<std::size_t>(layerIndex)];
    if (layer.current < 0) return {};
    return layer.states[static_cast<std::size_t>(layer.current)].info;
}

float Animator::GetCurrentStateTime(int layerIndex) const {
    if (!HasLayer(layerIndex)) return 0.0f;
    const Layer& layer = _layers[static_cast<std::size_t>(layerIndex)];
    if (layer.current < 0) return 0.0f;
    return static_cast<float>(Time::GameTimeAsDouble() - layer.enteredAt);
}

// If B's entry hook plays C and then D, both are queued: the loop leaves B for C, runs their
// hooks, then leaves C for D. The last request wins, yet each state is entered. A request made in
// an exit hook also waits until the state being entered has had its entry hooks.
void Animator::ChangeState(int layerIndex, int state) {
    // Inputs: the state to enter and the changes hooks ask for meanwhile; state: the
    // layer's current state and its entry time; output: the hooks told, in order. A hook
    // may destroy the animator: the change then ends where it is.
    const ObjectHandle<Animator> self = this;
    const auto layerAt = static_cast<std::size_t>(layerIndex);
    _layers[layerAt].changing = true;
    int next = state;
    while (next >= 0) {
        Layer& layer = _layers[layerAt];
        const int previous = layer.current;
        layer.current = next;
        layer.enteredAt = Time::GameTimeAsDouble();
        if (previous >= 0) {
            // A copy, since a hook that adds a state or a behaviour may move the layer's storage
            // under the loop.
            const State left = layer.states[static_cast<std::size_t>(previous)];
            for (const auto& behaviour : left.behaviours) {
                behaviour->OnStateExit(*this, left.info, layerIndex);
                if (!self) return;
            }
        }
        const State entered = _layers[layerAt].states[static_cast<std::size_t>(next)];
        for (const auto& behaviour : entered.behaviours) {
            behaviour->OnStateEnter(*this, entered.info, layerIndex);
            if (!self) return;
        }
        // Looked up again, as the hooks may have added layers.
        Layer& after = _layers[layerAt];
        next = -1;
        while (next < 0 && !after.pending.empty()) {
            const std::string name = after.pending.front();
            after.pending.erase(after.pending.begin());
            next = FindState(after, name);
        }
    }
    _layers[layerAt].changing = false;
}

void Animator::AdvanceStates() {
    // Inputs: each layer's current state, its length and its entry time, and the frame's
    // game time; output: the states that played their length left for their next one.
    // One change per layer a frame, so a chain of short states cannot spin in one frame.
    const ObjectHandle<Animator> self = this;
    const double now = Time::GameTimeAsDouble();
    for (int layerIndex = 0; layerIndex < GetLayerCount(); ++layerIndex) {
        const Layer& layer = _layers[static_cast<std::size_t>(layerIndex)];
        if (layer.current < 0 || layer.changing) continue;
        const State& current = layer.states[static_cast<std::size_t>(layer.current)];
        // The surplus isn't carried over: a state of 0.5 seconds entered at 2.0 and left in a
        // frame at 2.53 gives its successor the entry time 2.53.
        if (current.info.length <= 0.0f || now - layer.enteredAt < static_cast<double>(current.info.length)) continue;
        // Without a named successor the layer's first state follows, so a lone state with a length
        // restarts, with its exit and entry hooks.
        int next = current.next.empty() ? 0 : FindState(layer, current.next);
        if (next < 0) {
            Log::Debug::LogError("The animator's state " + current.info.name + " leads to no state " + current.next,
                                 this);
            next = 0;
        }
        // The references to the layer and its state may dangle after this call, because hooks can
        // add to both lists; the loop fetches them anew for the next layer.
        ChangeState(layerIndex, next);
        if (!self) return;
    }
}

}  // namespace Platform::Engine
