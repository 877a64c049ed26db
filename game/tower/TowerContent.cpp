/*
 * Assembles the tower's object trees in code: blocks, groups, rows, towers, the tower base and the
 * world objects around them. The Create functions each build one tree under a given parent, and
 * FillBuilderTemplates puts them into the builder's configuration, adding a mesh and a coloured
 * material to the blocks. The Build functions set up the scene's lasting objects and return those
 * that need injection. The Child helper underlies most of this, and components are linked by plain
 * pointers to the transforms and objects made here.
 */
#include "game/tower/TowerContent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Physics/PhysicsRaycaster.h"
#include "game/tower/Builder/TowerBuilderConfig.h"
#include "game/tower/Entities/BlockInput.h"
#include "game/tower/Entities/KorvoTower.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/Entities/TowerBlockGroup.h"
#include "game/tower/Friends/WorldTowerPopulator.h"
#include "game/tower/World/BlockVisibility.h"
#include "game/tower/World/EngineLodLevelSource.h"
#include "game/tower/World/PlayerTowerBase.h"
#include "game/tower/World/SpawnedObjectOrganiser.h"
#include "game/tower/World/TowerBaseSensors.h"
#include "game/tower/World/WindProcessor.h"

namespace Game::Tower {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;

// The parent must already belong to a scene, since the child is created in that scene before it is
// attached. Attaching without keeping the world position makes localPosition count from the
// parent.
GameObject& Child(Transform& parent, const char* name, Vector3 localPosition = {}) {
    Platform::Engine::Scene* scene = parent.GetGameObject().GetScene();
    GameObject& child = scene->CreateGameObject(name);
    child.GetTransform().SetParent(&parent, false);
    child.GetTransform().SetLocalPosition(localPosition);
    return child;
}

// A trigger box of the tower base: passed through, it only reports who stands in it.
void Trigger(GameObject& object, Vector3 center, Vector3 size) {
    auto* box = object.AddComponent<Platform::Physics::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    box->SetIsTrigger(true);
}

// Made inactive but present, so the component that points at it has a real object to switch on.
GameObject& Hidden(Transform& parent, const char* name) {
    GameObject& child = Child(parent, name);
    child.SetActive(false);
    return child;
}

// Builds the part common to the own, standalone and pooled towers; only the component type
// differs. A null parent leaves the tower at the root of the scene.
template <class TTower>
TTower& MakeTower(Platform::Engine::Scene& scene, Transform* parent, const char* name) {
    GameObject& object = scene.CreateGameObject(name);
    if (parent) object.GetTransform().SetParent(parent, false);
    auto* tower = object.AddComponent<TTower>();
    Transform& own = object.GetTransform();
    tower->centerOfMass = &Child(own, "CenterOfMass").GetTransform();
    tower->TowerBlockGroupsContainer = &Child(own, TowerContent::BlockGroupsContainerName).GetTransform();
    // The tower turns itself, so the block groups and the dragon points, being its children, turn
    // with it.
    tower->rotationTarget = &own;
    for (int i = 0; i < TowerContent::DragonSpawnPointCount; ++i) {
        // Spaces the points evenly from the +x side. Three points at radius 3 lie at 0, 120 and
        // 240 degrees: (3, 0, 0), then about (-1.5, 0, 2.6) and (-1.5, 0, -2.6).
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                            static_cast<float>(TowerContent::DragonSpawnPointCount);
        const Vector3 at{TowerContent::DragonSpawnRadius * std::cos(angle), 0,
                         TowerContent::DragonSpawnRadius * std::sin(angle)};
        tower->dragonSpawnPoints.push_back(&Child(own, "DragonSpawnPoint", at).GetTransform());
    }
    return *tower;
}

// The legend's colour of each state.
Platform::Engine::Color StateColour(Game::PlatformData::LumenspireStackStandardState state) {
    using State = Game::PlatformData::LumenspireStackStandardState;
    switch (state) {
        case State::Learned:
            return {0.30f, 0.69f, 0.31f, 1.0f};
        case State::LearnedConfirmed:
            return {0.13f, 0.59f, 0.95f, 1.0f};
        case State::Learning:
            return {1.00f, 0.76f, 0.03f, 1.0f};
        // Unknown leaves the switch and gets the grey below, as would a value that no case names.
        case State::Unknown:
            break;
    }
    return {0.62f, 0.62f, 0.62f, 1.0f};
}

}  // namespace

// Builds a block without a mesh or a renderer; the templates made in FillBuilderTemplates add
// those to the result.
TowerBlock& TowerContent::CreateBlock(Transform& parent) {
    GameObject& object = Child(parent, "TowerBlock");
    object.SetLayer(BlocksLayer);
    auto* block = object.AddComponent<TowerBlock>();
    auto* collider = object.AddComponent<Platform::Physics::BoxCollider>();
    // The unit cube reaches 0.5 from its centre on each axis, which is why the edge markers below
    // sit at plus and minus 0.5.
    collider->SetSize({1, 1, 1});
    block->blockCollider = collider;
    Transform& own = object.GetTransform();
    block->selectedIndicator = &Hidden(own, "SelectedIndicator");
    block->hoveredIndicator = &Hidden(own, "HoveredIndicator");
    block->recommendedIndicator = &Hidden(own, "RecommendedIndicator");
    block->completedIndicator = &Hidden(own, "CompletedIndicator");
    block->searchHitIndictor = &Hidden(own, "SearchHitIndicator");
    block->visibilityBasedObjects = {&Child(own, "Label")};
    // The corners run round the block, so neighbours in the list share a face. At y 0 each marker
    // is halfway up its edge. ScoreGroup lends one score marker per entry, four for a full block.
    for (const Vector3 at :
         {Vector3{0.5f, 0, 0.5f}, Vector3{-0.5f, 0, 0.5f}, Vector3{-0.5f, 0, -0.5f}, Vector3{0.5f, 0, -0.5f}}) {
        block->Edges.push_back({&Child(own, "Edge", at).GetTransform()});
    }
    object.AddComponent<BlockInput>();
    auto* visibility = object.AddComponent<BlockVisibility>();
    auto* lod = object.AddComponent<Platform::Engine::LODGroup>();
    lod->SetMeasure(Platform::Engine::LODGroup::Measure::Distance);
    // The single level starts at distance 0 and ends at BlockLodDistance, so a block is either
    // shown in full or culled.
    lod->SetLODs({Platform::Engine::LOD{0.0f, BlockLodDistance}});
    // The source passes the LOD group's level on to the block's visibility, so both must exist
    // before Bind.
    object.AddComponent<EngineLodLevelSource>()->Bind(*lod, *visibility);
    return *block;
}

TowerBlockGroup& TowerContent::CreateBlockGroup(Transform& parent) {
    return *Child(parent, "TowerBlockGroup").AddComponent<TowerBlockGroup>();
}

TowerRow& TowerContent::CreateRow(Transform& parent) { return *Child(parent, "TowerRow").AddComponent<TowerRow>(); }

KorvoTower& TowerContent::CreateStandaloneTower(Transform& parent) {
    return MakeTower<StandaloneKorvoTower>(*parent.GetGameObject().GetScene(), &parent, "StandaloneTower");
}

KorvoTower& TowerContent::CreateTower(Transform& parent) {
    return MakeTower<KorvoTower>(*parent.GetGameObject().GetScene(), &parent, "Tower");
}

// Fills gaps only: whatever the configuration already holds is kept, and a second call replaces no
// template.
void TowerContent::FillBuilderTemplates(TowerBuilderConfig& config) {
    using State = Game::PlatformData::LumenspireStackStandardState;
    if (!config.TowerTemplate)
        config.TowerTemplate = [](Transform& parent) -> KorvoTower& { return CreateTower(parent); };
    if (!config.StandaloneTowerTemplate) config.StandaloneTowerTemplate = &CreateStandaloneTower;
    if (!config.BlockGroupTemplate) config.BlockGroupTemplate = &CreateBlockGroup;
    if (!config.BlockRowTemplate) config.BlockRowTemplate = &CreateRow;
    // Missing states are added before the loop below, which then gives their default object
    // descriptors a template like the others. If only Learned is described, three descriptors are
    // appended.
    for (const State state : {State::Learned, State::LearnedConfirmed, State::Learning, State::Unknown}) {
        const bool described =
            std::any_of(config.BlockTemplateDescriptors.begin(), config.BlockTemplateDescriptors.end(),
                        [state](const BlockTemplateDescriptor& d) { return d.State == state; });
        if (!described) config.BlockTemplateDescriptors.push_back({state, {BlockObjectDescriptor{}}});
    }
    // All blocks drawn by these templates share this one mesh.
    const auto cube = Platform::Engine::Mesh::CreatePrimitive(Platform::Engine::PrimitiveType::Cube);
    for (BlockTemplateDescriptor& descriptor : config.BlockTemplateDescriptors) {
        // Each descriptor gets one material, shared by the blocks its templates make, so
        // recolouring it would recolour them all.
        auto material = std::make_shared<Platform::Engine::Material>();
        material->color = StateColour(descriptor.State);
        for (BlockObjectDescriptor& kind : descriptor.TemplateDescriptors) {
            if (kind.Template) continue;
            // The mesh and material are captured as shared pointers, so they live as long as the
            // template does, well after this function returns.
            kind.Template = [cube, material](Transform& parent) -> TowerBlock& {
                TowerBlock& block = CreateBlock(parent);
                block.GetGameObject().AddComponent<Platform::Engine::MeshFilter>()->SetSharedMesh(cube);
                block.GetGameObject().AddComponent<Platform::Engine::MeshRenderer>()->SetSharedMaterial(material);
                return block;
            };
        }
    }
}

PlayerTowerBase& TowerContent::CreateTowerBase(Transform& parent) {
    GameObject& object = Child(parent, "PlayerTowerBase");
    Transform& own = object.GetTransform();
    // The interior holds the inside marker and the foot of the tower; the door's area lies
    // between it and the outside marker, which stands clear of both.
    GameObject& interior = Child(own, "InteriorSensor");
    // With its centre at y 1 and a height of 2, the box spans y 0 to 2 and so rests on the base's
    // floor; the door's box has the same height. In x and z the interior reaches from -3 to 3.
    Trigger(interior, TowerBaseInteriorCenter, TowerBaseInteriorSize);
    interior.AddComponent<TowerInteriorSensor>();
    GameObject& openDoor = Child(own, "OpenDoorSensor");
    Trigger(openDoor, TowerBaseOpenDoorCenter, TowerBaseOpenDoorSize);
    openDoor.AddComponent<TowerOpenDoorSensor>();
    auto* base = object.AddComponent<PlayerTowerBase>();
    // Inside, the character faces the tower; the roaming camera, turned half round from
    // that, looks out through the door.
    Platform::Engine::Transform& inside = Child(own, "InsidePoint", {0, 0, 2}).GetTransform();
    // The half turn about y points the marker's forward axis from +z to -z, from z 2 back toward
    // the tower at the origin.
    inside.SetLocalRotation(Platform::Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    base->insidePoint = &inside;
    base->outsidePoint = &Child(own, "OutsidePoint", {0, 0, 8}).GetTransform();
    // At z 9 this marker is also past the door's area, and it stands 3 to the side so that the NPC
    // does not share the outside marker's spot.
    base->outsideNpcPoint = &Child(own, "OutsideNpcPoint", {3, 0, 9}).GetTransform();
    return *base;
}

void TowerContent::BuildWorldPointer(GameObject& cameraObject) {
    cameraObject.AddComponent<Platform::Physics::PhysicsRaycaster>();
}

std::vector<GameObject*> TowerContent::BuildWorldTowers(Platform::Engine::Scene& scene, Vector3 ownTowerPosition) {
    PlayerKorvoTower& own = MakeTower<PlayerKorvoTower>(scene, nullptr, OwnTowerObjectName);
    own.GetTransform().SetPosition(ownTowerPosition);
    GameObject& wind = scene.CreateGameObject(WindObjectName);
    wind.AddComponent<WindProcessor>();
    GameObject& friends = scene.CreateGameObject(FriendsTowersObjectName);
    // The ring of friends' towers stands round the own tower.
    friends.GetTransform().SetPosition(ownTowerPosition);
    auto* populator = friends.AddComponent<WorldTowerPopulator>();
    for (int i = 0; i < FriendTowerPointCount; ++i) {
        // In order round the ring, the first on the +z side.
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(FriendTowerPointCount);
        // Sine drives x and cosine z, which starts the ring at +z. With ten points the step is 36
        // degrees: the first is (0, 0, 30), the second about (17.6, 0, 24.3), and neighbours stand
        // about 18.5 apart.
        const Vector3 at{FriendTowerRingRadius * std::sin(angle), 0, FriendTowerRingRadius * std::cos(angle)};
        populator->spawnPoints.push_back(&Child(friends.GetTransform(), "FriendTowerPoint", at).GetTransform());
    }
    // The spawn points are left out of the list; they are bare transforms with nothing to inject.
    return {&own.GetGameObject(), &wind, &friends};
}

// The organiser keeps plain pointers to both containers, so towerBases must outlive it. The
// players' container is made here and reached through the map, as only the organiser's object is
// returned.
GameObject& TowerContent::BuildSpawnedObjectOrganiser(Platform::Engine::Scene& scene, Transform& towerBases) {
    GameObject& players = scene.CreateGameObject(PlayersObjectName);
    GameObject& object = scene.CreateGameObject(SpawnedObjectOrganiserObjectName);
    auto* organiser = object.AddComponent<SpawnedObjectOrganiser>();
    organiser->containerMaps = {{SpawnedObjectOrganiser::EntityType::Player, &players.GetTransform()},
                                {SpawnedObjectOrganiser::EntityType::TowerBase, &towerBases}};
    return object;
}

}  // namespace Game::Tower
