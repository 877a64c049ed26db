#include "Platform/Ai/AISystem.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>

#include "Platform/Ai/INavigationAgent.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/Debug.h"
#include "Platform/Navigation/NavigationWorld.h"

namespace Platform::Ai {

using Engine::Vector3;
using Navigation::NavMeshPathStatus;

namespace {

float FlatDistance(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z}); }

}  // namespace

void AISystem::Awake() {
    _agent = GetComponent<INavigationAgent>();
    FindAnimator();
    StartingDestination = GetTransform().GetPosition();
}

void AISystem::Update() { Step(Engine::Time::DeltaTime()); }

void AISystem::SetSeed(std::uint32_t seed) {
    _ownRandom.emplace(seed);
    _random = [this] { return _ownRandom->Value(); };
}

float AISystem::Draw() {
    if (!_random) {
        // No source given and no seed: a seed of the machine's, so wanders differ by run.
        std::random_device device;
        SetSeed(device());
    }
    return _random();
}

void AISystem::SetFollowTarget(Engine::Transform* target) {
    if (target == _followTarget.Get() && _hasFollowTarget == (target != nullptr)) return;
    const bool hadTarget = _hasFollowTarget;
    _followTarget = Engine::ObjectHandle<Engine::Transform>(target);
    _hasFollowTarget = target != nullptr;
    _followGoal.reset();
    _followTargetReachable = true;
    // The way to the old target is not a wander's.
    if (hadTarget && !target && _agent) _agent->ResetPath();
    WaypointTimer = 0.0f;
}

void AISystem::Step(float deltaSeconds) {
    if (!_agent) _agent = GetComponent<INavigationAgent>();
    if (!_agent) {
        if (!_missingAgentLogged)
            Log::Debug::LogWarning("AISystem: no navigation agent on the object; it stands", this);
        _missingAgentLogged = true;
        return;
    }
    if (IsEmoting) {
        _emoteTimer += deltaSeconds;
        if (_emoteTimer < EmoteSeconds) return;
        StopEmote();
    }
    if (_hasFollowTarget) {
        if (Engine::Transform* target = _followTarget.Get()) {
            Follow(*target);
            return;
        }
        // The target was destroyed: the agent goes back to its own ways.
        SetFollowTarget(nullptr);
    }
    Wander(deltaSeconds);
}

void AISystem::Follow(Engine::Transform& target) {
    _agent->SetStoppingDistance(FollowingStoppingDistance);
    const Vector3 goal = target.GetPosition();
    if (_followGoal) {
        const float moved = Vector3::Distance(*_followGoal, goal);
        // On the way, small moves of the target wait; at rest, any move is followed, so
        // the agent ends its stopping distance from where the target stands.
        const float threshold = _agent->HasArrived() ? FollowSettleDistance : FollowRepathDistance;
        if (moved <= threshold) return;
    }
    _followGoal = goal;
    const bool planned = _agent->SetDestination(goal);
    const bool reachable = planned && _agent->PathStatus() == NavMeshPathStatus::PathComplete;
    if (!reachable && _followTargetReachable) {
        Log::Debug::LogWarning(planned
                                   ? "AISystem: the follow target is out of reach; the agent waits at the nearest point"
                                   : "AISystem: no way to the follow target; the agent waits where it is",
                               this);
    }
    _followTargetReachable = reachable;
}

void AISystem::Wander(float deltaSeconds) {
    _agent->SetStoppingDistance(StoppingDistance);
    if (WanderTypeRef != WanderType::Dynamic) return;
    if (_agent->HasPath() && !_agent->HasArrived()) return;
    WaypointTimer += deltaSeconds;
    if (WaypointTimer < WanderPauseSeconds) return;
    WaypointTimer = 0.0f;
    GenerateWaypoint();
}

bool AISystem::GenerateWaypoint() {
    if (!_agent) return false;
    Navigation::NavigationWorld* world = Navigation::NavigationWorld::TryCurrent();
    if (!world) {
        Log::Debug::LogWarning("AISystem: no navigation world to wander on", this);
        return false;
    }
    const float radius = static_cast<float>(WanderRadius > 0 ? WanderRadius : 0);
    for (int attempt = 0; attempt < WaypointDrawAttempts; ++attempt) {
        // Uniform over the disc: the square root keeps the rim as likely as the centre.
        const float angle = Draw() * 2.0f * std::numbers::pi_v<float>;
        const float distance = radius * std::sqrt(Draw());
        const Vector3 drawn =
            StartingDestination + Vector3{std::cos(angle) * distance, 0.0f, std::sin(angle) * distance};
        const auto hit = world->SamplePosition(drawn, WaypointSampleDistance);
        // The mesh point found may lie past the rim, and the way to a point inside may
        // bend round an obstacle outside it: the wander keeps to the disc, its corners
        // and so its straight legs between them.
        if (!hit || FlatDistance(hit->position, StartingDestination) > radius) continue;
        const Navigation::NavMeshPath path = world->CalculatePath(GetTransform().GetPosition(), hit->position);
        if (path.status != NavMeshPathStatus::PathComplete) continue;
        bool inside = true;
        for (std::size_t corner = 1; corner < path.corners.size(); ++corner) {
            inside = inside && FlatDistance(path.corners[corner], StartingDestination) <= radius;
        }
        if (!inside) continue;
        if (_agent->SetDestination(hit->position) && _agent->PathStatus() == NavMeshPathStatus::PathComplete)
            return true;
        _agent->ResetPath();
    }
    return false;
}

Engine::Animator* AISystem::FindAnimator() {
    // Looked for again while none is known: a creature is often built with its animator
    // added after its AI.
    if (!_animator) _animator = GetComponent<Engine::Animator>();
    if (!_animator) _animator = GetComponentInChildren<Engine::Animator>(true);
    return _animator;
}

void AISystem::PlayEmoteAnimation(int id) {
    if (!FindAnimator()) {
        Log::Debug::LogWarning("AISystem: no animator to play emote " + std::to_string(id) + " on", this);
        return;
    }
    _animator->SetInteger(EmoteIndexParameter, id);
    _animator->SetTrigger(EmoteTrigger);
    IsEmoting = true;
    _emoteTimer = 0.0f;
    if (!_agent) _agent = GetComponent<INavigationAgent>();
    // An agent someone else stopped stays stopped after the emote.
    if (_agent) {
        if (!_stoppedForEmote) _stoppedForEmote = !_agent->GetIsStopped();
        _agent->SetIsStopped(true);
    }
}

void AISystem::StopEmote() {
    IsEmoting = false;
    _emoteTimer = 0.0f;
    if (_agent && _stoppedForEmote) _agent->SetIsStopped(false);
    _stoppedForEmote = false;
}

void AISystem::ResetAI() {
    _followTarget = {};
    _hasFollowTarget = false;
    _followGoal.reset();
    _followTargetReachable = true;
    if (IsEmoting) StopEmote();
    _stoppedForEmote = false;
    if (!_agent) _agent = GetComponent<INavigationAgent>();
    if (_agent) {
        _agent->ResetPath();
        _agent->SetIsStopped(false);
    }
    WaypointTimer = 0.0f;
    StartingDestination = GetTransform().GetPosition();
}

}  // namespace Platform::Ai
