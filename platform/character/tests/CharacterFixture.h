#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/CharacterLocomotionHandler.h"
#include "Platform/Character/MoveTowards.h"
#include "Platform/Character/PathfindingMovement.h"
#include "Platform/Character/PlayerInput.h"
#include "Platform/Character/SpeedChange.h"
#include "Platform/Character/Testing/FakeCharacterAnimator.h"
#include "Platform/Character/Testing/FakeInputSource.h"
#include "Platform/Character/Testing/FakeLookSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Navigation/NavMesh.h"
#include "Platform/Navigation/NavMeshAgent.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Character::Testing {

// One character's parts, as the fixture builds them.
struct TestCharacter {
    Engine::GameObject* Object = nullptr;
    CharacterLocomotion* Locomotion = nullptr;
    CharacterLocomotionHandler* Handler = nullptr;
    PlayerInput* Input = nullptr;
    Navigation::NavMeshAgent* Agent = nullptr;
    PathfindingMovement* Pathfinding = nullptr;
    MoveTowards* Towards = nullptr;
    SpeedChange* Speed = nullptr;

    Engine::Vector3 Position() const { return Object->GetTransform().GetPosition(); }
};

// A stepped engine with a physics world and a navigation world over one scene: a floor
// whose top is y = 0 from (0, 0) to (20, 20) across x and z, with the blocks a test adds
// as colliders and as walls of the navigation mesh alike.
class CharacterWorld : public ::testing::Test {
protected:
    CharacterWorld() {
        _engine.Get().Scenes().RegisterScene("Scenes/Character.scene", [](Engine::Scene&) {});
        _scene = &_engine.Get().Scenes().LoadScene("Scenes/Character.scene");
        _physics = std::make_unique<Physics::PhysicsWorld>();
        _navigation = std::make_unique<Navigation::NavigationWorld>();
        AddBlock({-10, -1, -10}, {30, 0, 30}, false);
        _source.Append({{0, 0, 0}, {0, 0, 20}, {20, 0, 20}, {20, 0, 0}}, {0, 1, 2, 0, 2, 3}, 0);
    }

    // A box collider between the corners; with walkable, also a solid of the navigation
    // mesh (its top is walkable, its sides are walls).
    Physics::BoxCollider& AddBlock(Engine::Vector3 low, Engine::Vector3 high, bool onNavMesh = true) {
        Engine::GameObject& object = _scene->CreateGameObject("Block");
        object.GetTransform().SetPosition((low + high) * 0.5f);
        auto* box = object.AddComponent<Physics::BoxCollider>();
        box->SetSize(high - low);
        if (onNavMesh) {
            const std::vector<Engine::Vector3> c = {
                {low.x, low.y, low.z},  {low.x, low.y, high.z},  {high.x, low.y, high.z},  {high.x, low.y, low.z},
                {low.x, high.y, low.z}, {low.x, high.y, high.z}, {high.x, high.y, high.z}, {high.x, high.y, low.z}};
            _source.Append(
                c, {4, 5, 6, 4, 6, 7, 0, 4, 7, 0, 7, 3, 2, 6, 5, 2, 5, 1, 1, 5, 4, 1, 4, 0, 3, 7, 6, 3, 6, 2}, 0);
        }
        return *box;
    }
    void BuildNavMesh() {
        Navigation::NavMeshBuildResult built = Navigation::NavMesh::Build(_source);
        ASSERT_TRUE(built.Succeeded()) << built.Error;
        _navigation->SetNavMesh(std::move(built.Mesh));
    }

    TestCharacter MakeCharacter(Engine::Vector3 position) {
        TestCharacter c;
        c.Object = &_scene->CreateGameObject("Character");
        c.Object->GetTransform().SetPosition(position);
        c.Agent = c.Object->AddComponent<Navigation::NavMeshAgent>();
        c.Input = c.Object->AddComponent<PlayerInput>();
        // Before the locomotion, so that a frame's input is read before that frame's move.
        c.Handler = c.Object->AddComponent<CharacterLocomotionHandler>();
        c.Locomotion = c.Object->AddComponent<CharacterLocomotion>();
        c.Locomotion->AddMovementType<ThirdPersonMovementType>();
        c.Pathfinding = &c.Locomotion->AddAbility<PathfindingMovement>();
        c.Towards = &c.Locomotion->AddAbility<MoveTowards>();
        c.Speed = &c.Locomotion->AddAbility<SpeedChange>();
        c.Locomotion->SetAnimator(&_animator);
        c.Locomotion->SetLookSource(&_look);
        return c;
    }
    // Until the character stands on something, within two seconds of falling.
    bool Settle(const TestCharacter& c) {
        return _engine.StepUntil([&c] { return c.Locomotion->IsGrounded(); }, 100);
    }
    // The frames of so many seconds.
    void StepSeconds(double seconds) {
        _engine.Steps(static_cast<int>(seconds / Platform::Testing::SteppedEngine::DefaultFrameSeconds + 0.5));
    }

    Platform::Testing::ScopedRecordingLogHandler _log;  // outlives the engine's teardown
    // What the characters point at: outlives them.
    FakeCharacterAnimator _animator;
    FakeLookSource _look;
    FakeInputSource _inputSource;
    Platform::Testing::SteppedEngine _engine;
    Engine::Scene* _scene = nullptr;
    std::unique_ptr<Physics::PhysicsWorld> _physics;
    std::unique_ptr<Navigation::NavigationWorld> _navigation;
    Navigation::NavMeshBuildSource _source;
};

}  // namespace Platform::Character::Testing
