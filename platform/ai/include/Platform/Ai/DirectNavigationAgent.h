#pragma once

#include <optional>

#include "Platform/Ai/INavigationAgent.h"
#include "Platform/Engine/Component.h"

namespace Platform::Ai {

// The agent of a copy whose object someone else moves (a networked client's pet, whose
// transform the network sets): it never walks, plans nothing and measures the way left as
// the straight distance from its object to the destination. It lets the behaviours that
// read an agent run unchanged on such a copy.
class DirectNavigationAgent final : public Engine::Component, public INavigationAgent {
public:
    bool SetDestination(Engine::Vector3 destination) override {
        _destination = destination;
        return true;
    }
    void ResetPath() override { _destination.reset(); }
    bool Warp(Engine::Vector3 position) override;

    bool HasPath() const override { return _destination.has_value(); }
    bool PathPending() const override { return false; }
    Navigation::NavMeshPathStatus PathStatus() const override {
        return _destination ? Navigation::NavMeshPathStatus::PathComplete : Navigation::NavMeshPathStatus::PathInvalid;
    }
    std::optional<Engine::Vector3> Destination() const override { return _destination; }
    float RemainingDistance() const override;
    float GetStoppingDistance() const override { return _stoppingDistance; }
    void SetStoppingDistance(float distance) override { _stoppingDistance = distance > 0.0f ? distance : 0.0f; }
    bool GetIsStopped() const override { return _isStopped; }
    void SetIsStopped(bool stopped) override { _isStopped = stopped; }
    Engine::Vector3 Velocity() const override { return {}; }

private:
    std::optional<Engine::Vector3> _destination;
    float _stoppingDistance = 0.0f;
    bool _isStopped = false;
};

}  // namespace Platform::Ai
