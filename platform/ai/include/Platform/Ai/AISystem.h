#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Platform/Ai/AIRandom.h"
#include "Platform/Ai/AITypes.h"
#include "Platform/Ai/Fwd.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Navigation/NavMeshQueries.h"

namespace Platform::Ai {

// The AI agent of a creature: each frame, with the frame's delta time, it follows its
// follow target at FollowingStoppingDistance, or else wanders (Dynamic) within WanderRadius
// of StartingDestination, pausing WanderPauseSeconds at each waypoint, through the
// navigation agent (an INavigationAgent) on its object. Emotes are the animator's: the
// trigger EmoteTrigger with the integer EmoteIndexParameter; the agent stands still for
// EmoteSeconds while one plays. Every draw comes from one random source, so a seed gives
// one walk.
// inputs: the follow target's position, the fields below, the frame's delta time;
// state:  the follow target and the goal last planned for it, whether it is reachable,
//         the waypoint timer, the emote timer;
// output: the navigation agent's destination, stopping distance and stop flag; the
//         animator's emote parameters.
class AISystem : public Engine::Component {
public:
    static constexpr const char* EmoteTrigger = "Emote";
    static constexpr const char* EmoteIndexParameter = "Emote Index";

    AIBehavior BehaviorRef = AIBehavior::Pet;
    WanderType WanderTypeRef = WanderType::Dynamic;
    // Metres around StartingDestination that a Dynamic wander keeps within.
    int WanderRadius = 10;
    // How close the agent comes to a wander waypoint, and to any place it is sent.
    float StoppingDistance = 1.0f;
    // How close it comes to its follow target.
    float FollowingStoppingDistance = 2.0f;
    // The centre of the wander: where the agent woke, was reset or was put.
    Engine::Vector3 StartingDestination;
    // Seconds counted at a waypoint (or after a draw that found none) towards the next.
    float WaypointTimer = 0.0f;
    float WanderPauseSeconds = 2.0f;
    // Draws of one waypoint: a point drawn over a hole or cut off from the agent is drawn
    // again, and after this many the agent waits WanderPauseSeconds before it draws anew,
    // so a creature in a dead end never spends a frame on endless draws.
    int WaypointDrawAttempts = 10;
    // How far from a drawn point the mesh is looked for.
    float WaypointSampleDistance = 1.0f;
    // How far the follow target moves before the way to it is planned again: a walking
    // target is not planned for every frame.
    float FollowRepathDistance = 0.5f;
    // How far the target moves from where the agent stood back from it before it follows
    // again: less is the float noise of a target standing still.
    float FollowSettleDistance = 0.01f;
    // Seconds the agent stands while an emote plays.
    float EmoteSeconds = 1.5f;
    bool IsEmoting = false;

    // The agent goes after the target (held as a handle: a destroyed target is dropped) and
    // stops wandering; none, or a target gone, brings the wander back from a fresh path.
    void SetFollowTarget(Engine::Transform* target);
    Engine::Transform* GetFollowTarget() const { return _followTarget.Get(); }
    // False while the follow target cannot be reached: no path to it, or only a partial
    // one, whose reachable end the agent walks to and stands at. Logged once per target.
    bool IsFollowTargetReachable() const { return _followTargetReachable; }

    // Sends the agent to a random reachable point of the mesh within WanderRadius of
    // StartingDestination; false when WaypointDrawAttempts draws found none.
    bool GenerateWaypoint();
    // The trigger EmoteTrigger with EmoteIndexParameter set to the id, and EmoteSeconds of
    // standing still. Without an animator only logged.
    void PlayEmoteAnimation(int id);
    // A fresh start where the agent stands: no follow target, no path, movement resumed,
    // no emote, timers 0, the wander centred here.
    void ResetAI();

    // The source of the agent's draws, uniform in [0, 1]; SetSeed gives it one of its own.
    void SetRandomSource(std::function<float()> value) { _random = std::move(value); }
    void SetSeed(std::uint32_t seed);

    INavigationAgent* GetNavigationAgent() const { return _agent; }
    Engine::Animator* GetAnimator() const { return _animator; }

    // One step of deltaSeconds; the frame's update runs it with the frame's delta.
    void Step(float deltaSeconds);

protected:
    void Awake() override;
    void Update() override;

private:
    float Draw();
    void Follow(Engine::Transform& target);
    void Wander(float deltaSeconds);
    void StopEmote();

    INavigationAgent* _agent = nullptr;
    Engine::Animator* FindAnimator();

    Engine::Animator* _animator = nullptr;
    Engine::ObjectHandle<Engine::Transform> _followTarget;
    bool _hasFollowTarget = false;
    std::optional<Engine::Vector3> _followGoal;
    bool _followTargetReachable = true;
    float _emoteTimer = 0.0f;
    // The emote stopped the agent, so its end resumes it.
    bool _stoppedForEmote = false;
    std::optional<AIRandom> _ownRandom;
    std::function<float()> _random;
    bool _missingAgentLogged = false;
};

}  // namespace Platform::Ai
