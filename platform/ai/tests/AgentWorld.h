#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Ai/NavigationAgent.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Navigation/NavMesh.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Ai::Testing {

using Engine::Vector3;

inline float FlatDistance(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

// A floor of 20 x 20 from the origin, cut across by a wall at z = 10..11 from x = 0 to 14 (so
// the far side is reached round its end), a pillar 2 high on x = 8..10, z = 4..6, and an
// island floor on x = 30..34, z = 0..4 that nothing connects to. Built once: the frames of
// a test run on the stepped clock at 50 per second.
class AgentWorld : public ::testing::Test {
protected:
    static constexpr float WallEnd = 14;
    static constexpr float PillarMinX = 8, PillarMaxX = 10, PillarMinZ = 4, PillarMaxZ = 6;

    void SetUp() override {
        Navigation::NavMeshBuildSource source;
        source.Append({{0, 0, 0}, {0, 0, 20}, {20, 0, 20}, {20, 0, 0}}, {0, 1, 2, 0, 2, 3}, 0);
        AddBlock(source, 0, WallEnd, 10, 11);
        AddBlock(source, PillarMinX, PillarMaxX, PillarMinZ, PillarMaxZ);
        source.Append({{30, 0, 0}, {30, 0, 4}, {34, 0, 4}, {34, 0, 0}}, {0, 1, 2, 0, 2, 3}, 0);
        Navigation::NavMeshBuildResult built = Navigation::NavMesh::Build(source);
        ASSERT_TRUE(built.Succeeded()) << built.Error;
        _world.SetNavMesh(std::move(built.Mesh));
        _engine.Get().Scenes().RegisterScene("Scenes/Agents.scene", [](Engine::Scene&) {});
        _scene = &_engine.Get().Scenes().LoadScene("Scenes/Agents.scene");
    }

    Engine::GameObject& MakeObject(const std::string& name, Vector3 at) {
        Engine::GameObject& object = _scene->CreateGameObject(name);
        object.GetTransform().SetPosition(at);
        return object;
    }
    NavigationAgent& MakeAgent(Vector3 at) { return *MakeObject("Agent", at).AddComponent<NavigationAgent>(); }

    // Walkable floor under the point: on the ground, clear of the wall and the pillar.
    static bool OnOpenFloor(Vector3 p) {
        const bool inWall = p.x < WallEnd && p.z > 10 && p.z < 11;
        const bool inPillar = p.x > PillarMinX && p.x < PillarMaxX && p.z > PillarMinZ && p.z < PillarMaxZ;
        return p.y < 0.3f && p.x >= 0 && p.x <= 20 && p.z >= 0 && p.z <= 20 && !inWall && !inPillar;
    }

    Platform::Testing::ScopedRecordingLogHandler _log;
    Platform::Testing::SteppedEngine _engine;
    Navigation::NavigationWorld _world;
    Engine::Scene* _scene = nullptr;

private:
    // A block 2 high: its top and four sides.
    static void AddBlock(Navigation::NavMeshBuildSource& source, float x0, float x1, float z0, float z1) {
        const std::vector<int> quad{0, 1, 2, 0, 2, 3};
        source.Append({{x0, 2, z0}, {x0, 2, z1}, {x1, 2, z1}, {x1, 2, z0}}, quad, 0);
        source.Append({{x0, 0, z0}, {x0, 2, z0}, {x1, 2, z0}, {x1, 0, z0}}, quad, 0);
        source.Append({{x1, 0, z1}, {x1, 2, z1}, {x0, 2, z1}, {x0, 0, z1}}, quad, 0);
        source.Append({{x0, 0, z1}, {x0, 2, z1}, {x0, 2, z0}, {x0, 0, z0}}, quad, 0);
        source.Append({{x1, 0, z0}, {x1, 2, z0}, {x1, 2, z1}, {x1, 0, z1}}, quad, 0);
    }
};

}  // namespace Platform::Ai::Testing
