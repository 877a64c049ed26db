#pragma once

#include <functional>
#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Navigation/NavMeshQueries.h"
#include "Platform/Physics/Layers.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/Spawners/IWorldEntitySpawner.h"

namespace Game::World {

// A tool for trying the terrain search in a scene: SpawnObject places SpawnCount copies
// of a template at places the world entity spawner finds, each turned about the vertical
// axis toward the world's origin and then by the clockwise rotation.
class SpawnTester final : public CompositeSubscriberComponent {
public:
    // Builds one copy under the given parent.
    using Template = std::function<Platform::Engine::GameObject&(Platform::Engine::Transform& parent)>;

    // Searches in a row that may find nothing before the tool gives up: a world without
    // a navigation mesh or ground would otherwise keep it searching for ever.
    static constexpr int MaxFailedSearchesInARow = 10;

    int SpawnCount = 100;
    Template SpawnObjectTemplate;
    Platform::Engine::Transform* SpawnObjectContainer = nullptr;
    int areaMask = Platform::Navigation::NavMeshAreas::AllAreas;
    float searchRadius = 50.0f;
    float timeoutInSeconds = 5.0f;
    int snapToLayer = Platform::Physics::Layers::Mask(Platform::Physics::Layers::Default);
    float snapLayerOffset = 1.5f;
    int exclusionLayerMask = 0;
    Platform::Engine::Vector3 _clockwiseRotation{0.0f, 90.0f, 0.0f};

    // Starts placing the copies; they appear as their places are found.
    void SpawnObject();

    // Turned toward the world's origin about the vertical axis, then by the clockwise
    // rotation (degrees).
    static Platform::Engine::Quaternion FacingOrigin(Platform::Engine::Vector3 point,
                                                     Platform::Engine::Vector3 clockwiseRotation);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    static Platform::Async::Task<void> SpawnAllAsync(SpawnTester* self, Platform::Async::CancellationToken life);

    std::shared_ptr<IWorldEntitySpawner> _spawner;
};

}  // namespace Game::World
