#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// The bones of a humanoid rig, by role.
enum class HumanBodyBones {
    Hips = 0,
    LeftUpperLeg = 1,
    RightUpperLeg = 2,
    LeftLowerLeg = 3,
    RightLowerLeg = 4,
    LeftFoot = 5,
    RightFoot = 6,
    Spine = 7,
    Chest = 8,
    Neck = 9,
    Head = 10,
    LeftShoulder = 11,
    RightShoulder = 12,
    LeftUpperArm = 13,
    RightUpperArm = 14,
    LeftLowerArm = 15,
    RightLowerArm = 16,
    LeftHand = 17,
    RightHand = 18,
    LeftEye = 19,
    RightEye = 20,
};
constexpr int HumanBodyBoneCount = 21;

// The limbs an inverse-kinematics pass can reach for a target.
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// A component beside an animator that sets its inverse-kinematics targets during the
// animator's pass (the look-at, a hand following an object).
class IAnimatorIKHandler {
public:
    virtual ~IAnimatorIKHandler() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

// A component on an animator's object that hears the animation events of its clips by
// name (a clip's "Swipe" reaches every receiver, which acts on the names it knows).
// Receivers are looked up at each firing, so one added at run time hears the next.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void ReceiveAnimationEvent(std::string_view name) = 0;
};

// What a state of an animator's layer is, as its hooks and the game read it.
struct AnimatorStateInfo {
    std::string name;
    // Seconds of game time the state plays before it leaves by itself; 0 stays until
    // another state is played.
    float length = 0.0f;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// A hook on a state of an animator: told when its state is entered and when it is left,
// with the layer's index. A hook may play another state: that change follows once the
// running one is done.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex);
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex);
};

// The animation model of one character as the game drives it: the state machine's
// parameters (floats, integers, bools and triggers), its layers with their weights, the
// inverse-kinematics targets, the humanoid bones of its rig and the animation events the
// clips raise by name. The states and clips are content the renderer plays; the model
// keeps what was set until it is set again.
//
// Triggers stay set until the state machine consumes them (ConsumeTrigger) or the game
// resets them; an integer pulse falls back to 0 after its time. Layer 0 is the base layer, always at weight 1. Each
// frame (late, after the components' updates pose the rig) the animator runs its inverse-kinematics pass: it asks the
// IAnimatorIKHandler components of its object for each layer with its IK pass on, then turns the Head bone towards the
// look-at position by the look-at weight and each arm or leg so that its hand or foot points at its goal by the goal's
// position weight. The turn starts from the pose the rig has this frame: a bone the pass turned last frame and nothing
// posed since goes back to its pose before that turn first.
class Animator : public Component {
public:
    Animator();

    void SetTrigger(std::string_view name) {
        auto& trigger = _triggers[std::string(name)];
        trigger.set = true;
        ++trigger.times;
    }
    void ResetTrigger(std::string_view name) {
        const auto found = _triggers.find(std::string(name));
        if (found != _triggers.end()) found->second.set = false;
    }
    bool IsTriggerSet(std::string_view name) const {
        const auto found = _triggers.find(std::string(name));
        return found != _triggers.end() && found->second.set;
    }
    // True once per setting: the state machine takes the trigger.
    bool ConsumeTrigger(std::string_view name) {
        const auto found = _triggers.find(std::string(name));
        if (found == _triggers.end() || !found->second.set) return false;
        found->second.set = false;
        return true;
    }
    // How many times the trigger was set since the animator was made.
    int TimesSet(std::string_view name) const {
        const auto found = _triggers.find(std::string(name));
        return found != _triggers.end() ? found->second.times : 0;
    }

    // Parameters by name; one never set reads 0 or false.
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    float GetFloat(std::string_view name) const;
    // Setting an integer ends a pulse of it.
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // Sets the integer now and back to 0 once `seconds` of game time have passed (checked
    // each frame); a new pulse of the name replaces the running one.
    void PulseInteger(std::string_view name, int value, float seconds);
    bool IsPulsing(std::string_view name) const { return _pulseEnds.find(name) != _pulseEnds.end(); }
    void SetBool(std::string_view name, bool value) { _bools[std::string(name)] = value; }
    bool GetBool(std::string_view name) const;

    // Layers after the base one, by index in the order added; the answer is the index.
    int AddLayer(std::string name, float weight = 0.0f, bool ikPass = false);
    int GetLayerCount() const { return static_cast<int>(_layers.size()); }
    // -1 for a name no layer has.
    int GetLayerIndex(std::string_view name) const;
    const std::string& GetLayerName(int layerIndex) const;
    // 0..1; the base layer always reads 1. An index out of range is logged and reads 0.
    float GetLayerWeight(int layerIndex) const;
    // Clamped to 0..1; the base layer keeps 1; an index out of range is logged.
    void SetLayerWeight(int layerIndex, float weight);
    void SetLayerIKPass(int layerIndex, bool ikPass);

    // The states of a layer: named, one of them current. The first state added to a layer
    // is its default and becomes current at once (no hook has heard it yet). Playing a
    // state leaves the current one (its hooks' OnStateExit) and enters the new one (its
    // hooks' OnStateEnter), even when it is the same state, which starts again. A state
    // with a length leaves by itself once it has played that long (checked each frame,
    // late) for its next state, or the default one when it names none. A name the layer
    // already has, or an unknown layer, is logged and refused (false).
    bool AddState(std::string name, float length = 0.0f, std::string next = {}, int layerIndex = 0);
    // False, logged, for an unknown state or layer.
    bool AddStateBehaviour(std::string_view state, std::shared_ptr<StateMachineBehaviour> behaviour,
                           int layerIndex = 0);
    bool Play(std::string_view state, int layerIndex = 0);
    // The layer's current state; an empty name when it has none.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0) const;
    // Seconds of game time since the layer's current state was entered.
    float GetCurrentStateTime(int layerIndex = 0) const;

    // Inverse-kinematics targets in world space; weights clamped to 0..1.
    void SetLookAtWeight(float weight);
    float GetLookAtWeight() const { return _lookAtWeight; }
    void SetLookAtPosition(Vector3 position) { _lookAtPosition = position; }
    Vector3 GetLookAtPosition() const { return _lookAtPosition; }
    void SetIKPosition(AvatarIKGoal goal, Vector3 position) { Goal(goal).position = position; }
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }

    // The rig: the transform playing each bone (null to unbind). A humanoid animator has
    // at least its Hips and its Head bound.
    void SetBoneTransform(HumanBodyBones bone, Transform* transform);
    Transform* GetBoneTransform(HumanBodyBones bone) const;
    bool IsHuman() const;

    // Animation events: the handlers of that name, in connection order, hear each firing
    // (the clips fire them; a connection connected during a firing waits for the next);
    // then every active and enabled IAnimationEventReceiver component of the animator's
    // object, in component order, as the object holds them when the firing begins. A
    // receiver destroyed or disabled by an earlier one during the firing is skipped.
    [[nodiscard]] EventConnection OnAnimationEvent(std::string name, std::function<void()> handler);
    void FireAnimationEvent(std::string_view name);

    // Puts the rig at once in the state its parameters say, without blending there; the
    // model counts it for whoever plays the clips.
    void Snap() { ++_snaps; }
    int Snaps() const { return _snaps; }

    // The inverse-kinematics pass described above; the engine runs it each frame.
    void RunIKPass();

protected:
    void LateUpdate() override;

private:
    struct Trigger {
        bool set = false;
        int times = 0;
    };
    struct State {
        AnimatorStateInfo info;
        std::string next;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    };
    struct Layer {
        std::string name;
        float weight = 0.0f;
        bool ikPass = false;
        std::vector<State> states;
        int current = -1;
        double enteredAt = 0.0;
        // A change asked for while one runs (by a hook), and whether one runs.
        std::vector<std::string> pending;
        bool changing = false;
    };
    struct GoalTarget {
        Vector3 position;
        Quaternion rotation = Quaternion::Identity();
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    // The bone's rotation before and after the pass turned it, to tell whether the pose
    // changed since.
    struct Turned {
        bool turned = false;
        Quaternion before = Quaternion::Identity();
        Quaternion after = Quaternion::Identity();
    };
    class EventSource;

    GoalTarget& Goal(AvatarIKGoal goal) { return _goals[static_cast<std::size_t>(goal)]; }
    const GoalTarget& Goal(AvatarIKGoal goal) const { return _goals[static_cast<std::size_t>(goal)]; }
    bool HasLayer(int layerIndex) const;
    int FindState(const Layer& layer, std::string_view name) const;
    // Leaves the layer's current state for `state`, then makes the changes its hooks asked.
    void ChangeState(int layerIndex, int state);
    // Leaves each layer's state whose length has passed.
    void AdvanceStates();
    // Undoes last frame's turn of a bone nothing posed since.
    void RestorePose(HumanBodyBones bone);
    // Turns the bone so that `from` (a point that moves with it) lies towards `target`, by weight.
    void Aim(HumanBodyBones bone, Vector3 from, Vector3 target, float weight);

    std::map<std::string, Trigger, std::less<>> _triggers;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, int, std::less<>> _integers;
    std::map<std::string, bool, std::less<>> _bools;
    // The game time each running pulse ends at.
    std::map<std::string, double, std::less<>> _pulseEnds;
    std::vector<Layer> _layers;
    float _lookAtWeight = 0.0f;
    Vector3 _lookAtPosition;
    std::array<GoalTarget, 4> _goals{};
    std::array<ObjectHandle<Transform>, HumanBodyBoneCount> _bones{};
    std::array<Turned, HumanBodyBoneCount> _turned{};
    std::shared_ptr<EventSource> _events;
    int _snaps = 0;
};

}  // namespace Platform::Engine
