#include "game/questions/Sessions/MCQModeCamera.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/VirtualCamera.h"
#include "game/character/api/CharacterReferences.h"
#include "game/questions/Sessions/McqModeCameraContent.h"
#include "game/questions/tests/SessionWorld.h"
#include "game/tower/api/testing/FakePlayerTowerBase.h"
#include "game/tower/api/testing/FakeTowerBlock.h"

namespace Game::Questions::Testing {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;
using Platform::Engine::VirtualCamera;

// The question camera on the world scene as the content builds it, injected.
class McqModeCameraTest : public SessionWorld {
public:
    McqModeCameraTest() {
        engine.Get().Scenes().RegisterScene("Scenes/McqCamera.scene", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/McqCamera.scene");
        Build();
        GameObject& object = McqModeCameraContent::Build(*scene);
        mode = object.GetComponent<MCQModeCamera>();
        camera = object.GetComponent<VirtualCamera>();
        mode->Construct(*container);
        settings = QuestionWorld::Resolve<Game::Startup::IGameSettings>();
    }

    GameObject& SpawnCharacter(Vector3 at) {
        GameObject& character = scene->CreateGameObject("LocalPlayer");
        character.GetTransform().SetPosition(at);
        character.AddComponent<Game::Character::CharacterReferences>()->FollowTarget = &character.GetTransform();
        Publish<Game::World::EntitySpawnEventArgs>(
            Game::World::PlayerSpawnEventArgs(&character, true, Game::World::EntitySpawnEventType::Spawned));
        return character;
    }
    void Despawn(GameObject& character) {
        Publish<Game::World::EntitySpawnEventArgs>(
            Game::World::PlayerSpawnEventArgs(&character, true, Game::World::EntitySpawnEventType::DeSpawned));
    }
    void Start(const std::string& standard, const std::string& source = "run-a") {
        WorldEntityMcqStartEventArgs start(source);
        start.PlatformStandardId = standard;
        Publish<McqPhaseChangeEventArgs>(start);
    }
    void End(const std::string& source = "run-a") { Publish<McqPhaseChangeEventArgs>(McqEndEventArgs(source)); }
    void ViewMode(Game::World::GameViewMode viewMode) {
        Platform::Async::Task<bool> set = settings->SetGameViewModeAsync(viewMode);
        Run(set);
    }
    Game::Tower::Testing::FakeTowerBlock& Block(const std::string& standard, Vector3 at, bool visible) {
        auto* block = scene->CreateGameObject("Block").AddComponent<Game::Tower::Testing::FakeTowerBlock>();
        block->GetTransform().SetPosition(at);
        block->visible = visible;
        tower->blocks.emplace_back(standard, block);
        return *block;
    }

    Platform::Engine::Scene* scene = nullptr;
    MCQModeCamera* mode = nullptr;
    VirtualCamera* camera = nullptr;
    std::shared_ptr<Game::Startup::IGameSettings> settings;
};

// In the roaming view a run frames the character at 3 units at the question priority; a
// second start during the run changes nothing, and the end puts the camera back.
TEST_F(McqModeCameraTest, ARoamingRunFramesTheCharacterUntilItsEnd) {
    EXPECT_FALSE(camera->IsEnabled()) << "off when constructed";
    GameObject& character = SpawnCharacter({3, 0, 4});
    EXPECT_EQ(camera->GetFollow(), &character.GetTransform());

    Start("s1");
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(camera->GetFollow(), &character.GetTransform());
    EXPECT_FLOAT_EQ(camera->GetCameraDistance(), MCQModeCamera::CharacterCameraDistance);
    EXPECT_EQ(camera->GetPriority(), 100);

    // Another trigger takes the popup over in the tower view: the camera stays as it is.
    ViewMode(Game::World::GameViewMode::Tower);
    Block("s2", {0, 5, 0}, true);
    Start("s2", "run-b");
    EXPECT_EQ(camera->GetFollow(), &character.GetTransform());
    EXPECT_FLOAT_EQ(camera->GetCameraDistance(), MCQModeCamera::CharacterCameraDistance);

    // The popup closes the earlier run after the new start: that end keeps the camera on.
    End("run-a");
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(camera->GetPriority(), 100);

    End("run-b");
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_EQ(camera->GetPriority(), mode->defaultPriority);
    EXPECT_EQ(mode->LastPhase(), McqPhase::Completed);

    // An in-progress message that is no start is no run.
    Publish(McqPhaseChangeEventArgs("run-c", McqPhase::InProgress));
    EXPECT_FALSE(camera->IsEnabled());
}

// In the tower view a run aims at the first visible block of its standard from 12 units,
// turned as the own base looks at the tower; a standard without a visible block keeps the
// previous aim.
TEST_F(McqModeCameraTest, ATowerRunAimsAtItsVisibleBlock) {
    ViewMode(Game::World::GameViewMode::Tower);
    GameObject& baseObject = scene->CreateGameObject("TowerBase");
    Game::Tower::Testing::FakePlayerTowerBase base;
    base.towerLookAtRotation = Platform::Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    Publish(Game::Tower::TowerBaseReadyEventArgs(&baseObject, "student-ada", true, &base));
    Block("s1", {1, 2, 3}, false);
    Block("s1", {4, 6, 8}, true);
    Block("hidden", {9, 9, 9}, false);

    Start("s1");
    Platform::Engine::Transform* target = mode->towerTarget.Get();
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(camera->GetFollow(), target);
    EXPECT_EQ(target->GetPosition(), (Vector3{4, 6, 8}));
    EXPECT_NEAR(Platform::Engine::Quaternion::Angle(target->GetRotation(), base.towerLookAtRotation), 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(camera->GetCameraDistance(), MCQModeCamera::TowerBlockCameraDistance);
    EXPECT_EQ(camera->GetPriority(), 100);
    End();

    Start("hidden");
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(camera->GetFollow(), target);
    EXPECT_EQ(target->GetPosition(), (Vector3{4, 6, 8}));
    EXPECT_FLOAT_EQ(camera->GetCameraDistance(), MCQModeCamera::TowerBlockCameraDistance);
}

// A despawned character's follow target is dropped at once, by the camera too; the next
// character is followed.
TEST_F(McqModeCameraTest, ADespawnedCharacterIsNoLongerFollowed) {
    GameObject& first = SpawnCharacter({3, 0, 4});
    Start("s1");
    Despawn(first);
    EXPECT_EQ(camera->GetFollow(), nullptr);
    EXPECT_EQ(mode->CharacterFollowTarget(), nullptr);
    GameObject::Destroy(first);
    Frames(1);
    End();

    GameObject& second = SpawnCharacter({5, 0, 5});
    Start("s1");
    EXPECT_EQ(camera->GetFollow(), &second.GetTransform());
    EXPECT_FLOAT_EQ(camera->GetState().Position.z, 5.0f - MCQModeCamera::CharacterCameraDistance);
}

}  // namespace
}  // namespace Game::Questions::Testing
