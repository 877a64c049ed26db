/*
 * Drives a NetworkTowerPopulator through message-bus events and checks which towers it fetches,
 * announces and gives back. The fixture wires a container with a fake builder and a fake
 * downloader, and listens on the same bus for the populator's own announcements. Tests publish
 * that a base is ready or despawned, step the engine so pending work moves on, then read the
 * fakes' counts. Setting Hold on a fake keeps its operation open, so a test can act in the middle
 * of a download or a build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/multiplayer/Gameplay/NetworkTowerPopulator.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/tower/api/testing/FakePlayerTowerBase.h"
#include "game/tower/api/testing/FakeTowerBuilder.h"
#include "game/tower/api/testing/FakeTowerDownloaderService.h"

namespace Game::Multiplayer {
namespace {

using Game::Tower::Testing::FakeTowerBuilder;

// Gives a successful download that carries a default-made stack and is marked as changed. The
// tests only need a stack to be present; none of them reads its contents.
Game::Tower::LumenspireStackDownload StackOf() {
    auto data = std::make_shared<Game::PlatformData::GetLumenspireStackQueryData>();
    data->Stack = std::make_shared<Game::PlatformData::LumenspireStack>();
    Game::Tower::LumenspireStackDownload download;
    download.Response =
        Base::Results::APIResponse<std::shared_ptr<Game::PlatformData::GetLumenspireStackQueryData>>::FromResult(data);
    download.Changed = true;
    return download;
}

// The populator in a scene on the stepped clock with the fake builder and downloader; the
// towers it announces are recorded as "alive" or "gone".
class NetworkTowerPopulatorTest : public ::testing::Test {
protected:
    NetworkTowerPopulatorTest() {
        engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("World");
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerBaseReadyEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::StandaloneTowerEventArgs>(builder, bus);
        // The container shares these fakes with the fixture, so the tests can script them and read
        // their counts while the populator uses them.
        builder.RegisterInstance(towerBuilder).As<Game::Tower::ITowerBuilder>();
        builder.RegisterInstance(downloader).As<Game::Tower::ITowerDownloaderService>();
        container = builder.Build();
        // Subscribed before the populator exists, so no announcement can be missed.
        subscription =
            container->Resolve<Platform::Bus::IAsyncSubscriber<Game::Tower::StandaloneTowerEventArgs>>()->Subscribe(
                [this](std::shared_ptr<const Game::Tower::StandaloneTowerEventArgs> args,
                       Platform::Async::CancellationToken) {
                    announced.push_back(args->IsAlive() ? "alive" : "gone");
                    return Platform::Async::CompletedTask();
                });
        populator = scene->CreateGameObject("Populator").AddComponent<NetworkTowerPopulator>();
        populator->Construct(*container);
    }
    // Runs while the members still exist: the subscription goes first, so nothing published during
    // the container's disposal reaches a handler that writes to this fixture.
    ~NetworkTowerPopulatorTest() override {
        subscription.Dispose();
        container->Dispose();
    }

    // Makes a new base object for each call and publishes it as ready. The returned reference is
    // what Despawn and HasTowerFor later identify the base by.
    Platform::Engine::GameObject& Ready(const std::string& studentId, bool mine = false) {
        Platform::Engine::GameObject& base = scene->CreateGameObject("Base " + studentId);
        container->Resolve<Platform::Bus::IPublisher<Game::Tower::TowerBaseReadyEventArgs>>()->Publish(
            Game::Tower::TowerBaseReadyEventArgs(&base, studentId, mine, &pose));
        return base;
    }
    // Only tells the populator of the despawn. The object itself stays in the scene, so its
    // address remains valid for lookups afterwards.
    void Despawn(Platform::Engine::GameObject& base, bool mine = false) {
        container->Resolve<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>>()->Publish(
            Game::Tower::TowerBaseSpawnEventArgs(&base, mine, Game::World::EntitySpawnEventType::DeSpawned));
    }

    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
    std::shared_ptr<FakeTowerBuilder> towerBuilder = std::make_shared<FakeTowerBuilder>();
    std::shared_ptr<Game::Tower::Testing::FakeTowerDownloaderService> downloader =
        std::make_shared<Game::Tower::Testing::FakeTowerDownloaderService>();
    Game::Tower::Testing::FakePlayerTowerBase pose;
    std::shared_ptr<Platform::Di::Container> container;
    Platform::Bus::Subscription subscription;
    NetworkTowerPopulator* populator = nullptr;
    std::vector<std::string> announced;
};

TEST_F(NetworkTowerPopulatorTest, AnotherPlayersBaseGetsItsStudentsTowerAnnouncedAliveAndTheOwnBaseNone) {
    // One download is queued for two ready bases, so the own base must be passed over before
    // anything is fetched: downloads and builds both stay at 1.
    downloader->Downloads.push_back(StackOf());
    Ready("ben");
    Ready("ada", true);
    engine.Steps(3);
    ASSERT_EQ(towerBuilder->CallsOf(FakeTowerBuilder::Operation::Generate).size(), 1u);
    EXPECT_EQ(towerBuilder->CallsOf(FakeTowerBuilder::Operation::Generate)[0].StudentId, "ben");
    EXPECT_EQ(downloader->Calls.size(), 1u);
    EXPECT_EQ(announced, std::vector<std::string>{"alive"});
    EXPECT_EQ(towerBuilder->LentCount(), 1u);
}

TEST_F(NetworkTowerPopulatorTest, ABaseDespawnedWhileItsTowerBuildsCancelsTheBuildAndReleasesTheTowerOnceStopped) {
    downloader->Downloads.push_back(StackOf());
    // The held build keeps its tower lent and its operation unanswered, which is the state the
    // despawn has to interrupt.
    towerBuilder->Hold = true;
    Platform::Engine::GameObject& base = Ready("ben");
    engine.Steps(2);
    ASSERT_EQ(towerBuilder->HeldCount(), 1u);
    const auto generation = towerBuilder->CallsOf(FakeTowerBuilder::Operation::Generate)[0];
    Despawn(base);
    // No engine step lies between the despawn and these checks, so the cancel and the removal of
    // the entry must happen while the event is being published.
    EXPECT_TRUE(generation.Token.IsCancellationRequested());
    EXPECT_FALSE(populator->HasTowerFor(&base));
    EXPECT_EQ(towerBuilder->LentCount(), 1u) << "given back while the builder still works on it";
    // Only after the held build has answered does the count of lent towers fall from 1 to 0,
    // through a single release.
    towerBuilder->Answer(false);
    engine.Steps(2);
    EXPECT_EQ(towerBuilder->LentCount(), 0u);
    EXPECT_EQ(towerBuilder->CallsOf(FakeTowerBuilder::Operation::ReleaseTower).size(), 1u);
    // Its removal is told, never its appearance.
    EXPECT_EQ(announced, std::vector<std::string>{"gone"});
}

TEST_F(NetworkTowerPopulatorTest, ABaseDespawnedWhileItsStackDownloadsEndsWithNoTowerAndNoEntry) {
    downloader->Hold = true;
    Platform::Engine::GameObject& base = Ready("ben");
    // One step lets the populator ask for the stack; the download is still open when the base
    // goes.
    engine.Steps(1);
    Despawn(base);
    EXPECT_EQ(populator->TowerCount(), 0u);
    // A valid stack that arrives late must change nothing: with the base gone, the builder is not
    // even asked for a tower.
    downloader->Answer(StackOf());
    engine.Steps(2);
    EXPECT_EQ(towerBuilder->CallsOf(FakeTowerBuilder::Operation::GetTower).size(), 0u);
    EXPECT_EQ(towerBuilder->LentCount(), 0u);
}

TEST_F(NetworkTowerPopulatorTest, LeavingGameReadyAnnouncesAndReleasesEveryTowerAndCancelsBuilds) {
    downloader->Downloads.push_back(StackOf());
    downloader->Downloads.push_back(StackOf());
    Ready("ben");
    engine.Steps(2);
    // Set only after the first base has had its steps, so the hold catches the second build alone
    // and leaves one finished tower beside one in progress.
    towerBuilder->Hold = true;
    Ready("cleo");
    engine.Steps(2);
    ASSERT_EQ(towerBuilder->HeldCount(), 1u);
    auto change =
        container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>()->PublishAsync(
            std::make_shared<const Game::Startup::GameLoadErrorEventArgs>("lost", 1),
            Platform::Async::CancellationToken::None());
    engine.Steps(2);
    EXPECT_EQ(populator->TowerCount(), 0u);
    EXPECT_EQ(towerBuilder->LentCount(), 1u) << "the tower still building is given back once it stops";
    // Even a build that answers true after the cancel has its tower given back.
    towerBuilder->Answer(true);
    engine.Steps(2);
    EXPECT_EQ(towerBuilder->LentCount(), 0u);
    // The first tower gives an alive and a gone; the second, cut off before it appeared, adds only
    // a gone.
    EXPECT_EQ(announced, (std::vector<std::string>{"alive", "gone", "gone"}));
}

}  // namespace
}  // namespace Game::Multiplayer
