/*
 * Keeps the parameters, layers, bones and named events of an animator, and updates them once a
 * frame in LateUpdate. That method first ends integer pulses, then lets the states move on, and
 * last runs the IK pass, in which the head and the limbs turn towards their targets. Each IK turn
 * is remembered in _turned, so that the next pass can take it back before it adds a new one. Hooks
 * and event handlers may destroy the animator, so LateUpdate and FireAnimationEvent hold an
 * ObjectHandle to it and stop once that is empty.
 */
#include "Platform/Engine/Animator.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Platform::Engine {

// The named handlers of the animation events; connections may outlive the animator.
class Animator::EventSource final : public Detail::IEventSource {
public:
    // The handler is held by shared pointer, so one that disconnects itself stays alive while it
    // runs from a firing's copy of the entries.
    struct Entry {
        std::uint64_t id;
        std::string name;
        std::shared_ptr<std::function<void()>> handler;
    };

    void Disconnect(std::uint64_t id) override {
        std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    }
    bool Contains(std::uint64_t id) const {
        return std::any_of(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
};

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Compares exactly, without a tolerance: RestorePose uses it to tell whether a bone still holds
// the very rotation that Aim left.
bool SameRotation(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// The bone of each goal's limb that turns, and the one at its end that reaches.
struct Limb {
    HumanBodyBones root;
    HumanBodyBones end;
};
// RunIKPass pairs entry i with _goals[i], so the order here must match the order of the goals.
constexpr Limb GoalLimbs[] = {
    {HumanBodyBones::LeftUpperLeg, HumanBodyBones::LeftFoot},
    {HumanBodyBones::RightUpperLeg, HumanBodyBones::RightFoot},
    {HumanBodyBones::LeftUpperArm, HumanBodyBones::LeftHand},
    {HumanBodyBones::RightUpperArm, HumanBodyBones::RightHand},
};

}  // namespace

Animator::Animator() : _events(std::make_shared<EventSource>()) {
    _layers.emplace_back();
    _layers.back().name = "Base Layer";
    _layers.back().weight = 1.0f;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = _floats.find(name);
    return found != _floats.end() ? found->second : 0.0f;
}

// A plain set cancels a running pulse of the same name; otherwise the pulse's end would put the
// new value back to 0.
void Animator::SetInteger(std::string_view name, int value) {
    const auto pulse = _pulseEnds.find(name);
    if (pulse != _pulseEnds.end()) _pulseEnds.erase(pulse);
    _integers[std::string(name)] = value;
}

// SetInteger comes first because it drops the name's end time. A pulse of 0.5 seconds begun at
// game time 10.0 ends at 10.5: a frame at 10.48 leaves the value, one at 10.52 writes 0. Pulsing
// again before then replaces the end time.
void Animator::PulseInteger(std::string_view name, int value, float seconds) {
    SetInteger(name, value);
    _pulseEnds[std::string(name)] = Time::GameTimeAsDouble() + static_cast<double>(seconds);
}

void Animator::LateUpdate() {
    // Inputs: the pulses' end times and the frame's game time; output: the integers of
    // the pulses that ended, back at 0.
    const double now = Time::GameTimeAsDouble();
    for (auto pulse = _pulseEnds.begin(); pulse != _pulseEnds.end();) {
        if (pulse->second > now) {
            ++pulse;
            continue;
        }
        _integers[pulse->first] = 0;
        pulse = _pulseEnds.erase(pulse);
    }
    const ObjectHandle<Animator> self = this;
    AdvanceStates();
    if (!self) return;
    RunIKPass();
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = _integers.find(name);
    return found != _integers.end() ? found->second : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const auto found = _bools.find(name);
    return found != _bools.end() && found->second;
}

int Animator::AddLayer(std::string name, float weight, bool ikPass) {
    Layer& layer = _layers.emplace_back();
    layer.name = std::move(name);
    layer.weight = Clamp01(weight);
    layer.ikPass = ikPass;
    return GetLayerCount() - 1;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (std::size_t index = 0; index < _layers.size(); ++index) {
        if (_layers[index].name == name) return static_cast<int>(index);
    }
    return -1;
}

const std::string& Animator::GetLayerName(int layerIndex) const {
    static const std::string none;
    return layerIndex >= 0 && layerIndex < GetLayerCount() ? _layers[static_cast<std::size_t>(layerIndex)].name : none;
}

float Animator::GetLayerWeight(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= GetLayerCount()) {
        Log::Debug::LogError("The animator has no layer " + std::to_string(layerIndex), this);
        return 0.0f;
    }
    return _layers[static_cast<std::size_t>(layerIndex)].weight;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    if (layerIndex < 0 || layerIndex >= GetLayerCount()) {
        Log::Debug::LogError("The animator has no layer " + std::to_string(layerIndex), this);
        return;
    }
    if (layerIndex == 0) return;
    _layers[static_cast<std::size_t>(layerIndex)].weight = Clamp01(weight);
}

void Animator::SetLayerIKPass(int layerIndex, bool ikPass) {
    if (layerIndex < 0 || layerIndex >= GetLayerCount()) {
        Log::Debug::LogError("The animator has no layer " + std::to_string(layerIndex), this);
        return;
    }
    _layers[static_cast<std::size_t>(layerIndex)].ikPass = ikPass;
}

void Animator::SetLookAtWeight(float weight) { _lookAtWeight = Clamp01(weight); }

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = Clamp01(weight); }

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = Clamp01(weight); }

// Forgets the recorded IK turn, so that RestorePose can't write the former bone's rotation onto
// the new one.
void Animator::SetBoneTransform(HumanBodyBones bone, Transform* transform) {
    const auto index = static_cast<std::size_t>(bone);
    _bones[index] = transform;
    _turned[index] = {};
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    const auto index = static_cast<std::size_t>(bone);
    return index < _bones.size() ? _bones[index].Get() : nullptr;
}

bool Animator::IsHuman() const {
    return GetBoneTransform(HumanBodyBones::Hips) && GetBoneTransform(HumanBodyBones::Head);
}

EventConnection Animator::OnAnimationEvent(std::string name, std::function<void()> handler) {
    const std::uint64_t id = _events->nextId++;
    _events->entries.push_back({id, std::move(name), std::make_shared<std::function<void()>>(std::move(handler))});
    return EventConnection(_events, id);
}

// Tells the connected handlers first, then the receivers on the game object. A handler connected
// during the firing is not in the copy and waits for the next event; one disconnected meanwhile is
// skipped by Contains. The name is copied too, since the caller's text may go away with what a
// handler destroys.
void Animator::FireAnimationEvent(std::string_view name) {
    // A handler may destroy the animator: the events and the receivers are kept apart
    // from it, and the firing ends once it is gone.
    const ObjectHandle<Animator> self = this;
    const std::shared_ptr<EventSource> events = _events;
    const std::string fired(name);
    const auto snapshot = events->entries;
    for (const auto& entry : snapshot) {
        if (entry.name == fired && events->Contains(entry.id)) (*entry.handler)();
    }
    if (!self) return;
    // Handles rather than pointers, because one receiver may destroy another; those gone or
    // disabled by their turn are skipped.
    std::vector<ObjectHandle<Component>> receivers;
    for (const auto& component : GetGameObject().Components()) {
        if (dynamic_cast<IAnimationEventReceiver*>(component.get())) receivers.emplace_back(component.get());
    }
    for (const ObjectHandle<Component>& handle : receivers) {
        Component* component = handle.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        dynamic_cast<IAnimationEventReceiver*>(component)->ReceiveAnimationEvent(fired);
        if (!self) return;
    }
}

// Takes back the last turn only if the bone still holds exactly what Aim wrote; when something
// else has posed the bone since, that pose stays. Without this, a weighted aim would pile up on a
// bone nothing else moves: at weight 0.5 and 80 degrees off, the first pass turns it by 40, and
// the next would add 20 more.
void Animator::RestorePose(HumanBodyBones bone) {
    Turned& turned = _turned[static_cast<std::size_t>(bone)];
    Transform* transform = GetBoneTransform(bone);
    if (turned.turned && transform && SameRotation(transform->GetLocalRotation(), turned.after)) {
        transform->SetLocalRotation(turned.before);
    }
    turned.turned = false;
}

// Turns the bone around its own position so that the direction to the from point swings towards
// the direction to the target, by the share given as weight. Only direction counts: the limb turns
// as a whole and doesn't stretch or bend to the target's distance. Without weight or bone, or with
// either point on the pivot, nothing turns and nothing is recorded.
void Animator::Aim(HumanBodyBones bone, Vector3 from, Vector3 target, float weight) {
    Transform* transform = GetBoneTransform(bone);
    if (!transform || weight <= 0.0f) return;
    const Vector3 pivot = transform->GetPosition();
    const Vector3 current = from - pivot;
    const Vector3 wanted = target - pivot;
    if (current.SqrMagnitude() <= 0.0f || wanted.SqrMagnitude() <= 0.0f) return;
    Turned& turned = _turned[static_cast<std::size_t>(bone)];
    turned.before = transform->GetLocalRotation();
    const Quaternion rotation = transform->GetRotation();
    const Quaternion aimed = Quaternion::FromToRotation(current, wanted) * rotation;
    transform->SetRotation(Quaternion::Slerp(rotation, aimed, weight));
    // Read back rather than computed, because RestorePose compares exactly and the conversion to a
    // local rotation may round.
    turned.after = transform->GetLocalRotation();
    turned.turned = true;
}

// The turns are taken back before the handlers run, so these see the pose without the last pass's
// IK. The targets and weights they leave are applied once, after the handlers of all layers; this
// pass doesn't reset the weights.
void Animator::RunIKPass() {
    RestorePose(HumanBodyBones::Head);
    for (const Limb& limb : GoalLimbs) RestorePose(limb.root);

    for (int layer = 0; layer < GetLayerCount(); ++layer) {
        if (!_layers[static_cast<std::size_t>(layer)].ikPass) continue;
        for (IAnimatorIKHandler* handler : GetComponents<IAnimatorIKHandler>()) handler->OnAnimatorIK(layer);
    }

    if (Transform* head = GetBoneTransform(HumanBodyBones::Head)) {
        Aim(HumanBodyBones::Head, head->GetPosition() + head->GetForward(), _lookAtPosition, _lookAtWeight);
    }
    for (std::size_t goal = 0; goal < _goals.size(); ++goal) {
        const Limb& limb = GoalLimbs[goal];
        const Transform* end = GetBoneTransform(limb.end);
        if (!end) continue;
        Aim(limb.root, end->GetPosition(), _goals[goal].position, _goals[goal].positionWeight);
    }
}

}  // namespace Platform::Engine
