/*
 * Drives the arrows over recommended blocks and the name plates over towers through view mode
 * changes, tower states and bus messages, then reads back what is active. SetUp builds the
 * player's tower first and the two drawers after it, because the drawers are injected from a
 * container that hands out that tower. Most tests then pick a view mode, make the tower Ready and
 * compare the standard ids under the arrows or the names on the plates. The bus, the settings and
 * the visual state manager link these steps; pictures and the game state come from fakes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "base/files/testing/FakeImageDownloadService.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/tower/Owners/RecommendedBlockArrow.h"
#include "game/tower/Owners/RecommendedBlockView.h"
#include "game/tower/Owners/RecommendedBlocksDrawer.h"
#include "game/tower/Owners/StandaloneTowersOwnersInfoDrawer.h"
#include "game/tower/Owners/TowerOwnersContent.h"
#include "game/tower/Services/VisualStateManager.h"
#include "game/tower/tests/TowerWorld.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/ui/api/Images/UserProfileImage.h"
#include "game/ui/api/UserProfileChangeEventArgs.h"

namespace Game::Tower::Testing {
namespace {

using Game::PlatformData::LumenspireStudent;
using Game::Startup::GameViewMode;

// An empty id makes a student without one, which the plate test uses as a case of its own.
std::shared_ptr<LumenspireStudent> Student(std::optional<std::string> id, std::string name) {
    auto student = std::make_shared<LumenspireStudent>();
    student->StudentId = std::move(id);
    student->PreferredName = std::move(name);
    return student;
}

// The own tower (registered as the player's, with the real visual state), a friend's
// tower, the arrows' drawer and the plates' drawer from the scenes' content.
class TowerOwnersTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& cameraObject = world.scene->CreateGameObject("Camera");
        cameraObject.GetTransform().SetPosition({0, 2, -10});
        world.camera->camera = cameraObject.AddComponent<Platform::Engine::Camera>();
        // Has to be set before anything resolves IPlayerTower: the factory below reads this
        // pointer when it runs and is registered as a singleton, so an early resolve would keep a
        // null tower.
        own = &world.MakeTower<PlayerKorvoTower>("Own");
        state->Student = Student("me", "Ada");
        // The picture test answers the download under this same address, so the two strings must
        // stay equal.
        state->Student->ProfileImage = "https://pictures.test/ada.png";
        // The stack has one grade of four standards, and the recommended one, s0.1, has index 1 in
        // wire grade 0. The arrow tests expect exactly that id.
        world.Build(*own, MakeStack({4}, "s", "s0.1"), -1, state->Student);
        auto arrowsCanvas = Platform::Ui::UIObjects::Create(*world.scene, "Canvas")
                                .GetGameObject()
                                .AddComponent<Platform::Ui::Canvas>();
        Platform::Ui::Canvas& canvas = TowerOwnersContent::BuildRecommendedArrows(arrowsCanvas->GetCanvasRect());
        arrows = canvas.GetGameObject().GetComponent<RecommendedBlocksDrawer>();
        // Injection comes after the canvas is built, so that the drawer and the objects under it
        // exist when their dependencies are handed out.
        world.container->InjectGameObject(canvas.GetGameObject());
        auto& platesObject = TowerOwnersContent::BuildOwnerPlates(*world.scene);
        plates = platesObject.GetComponent<StandaloneTowersOwnersInfoDrawer>();
        world.container->InjectGameObject(platesObject);
    }

    void Mode(GameViewMode mode) { world.Run(world.Settings().SetGameViewModeAsync(mode)); }
    void Ready() { own->SetState(TowerState::Ready, TowerStateChangeTrigger::Create, false); }
    // Only the message is sent; the State of the fake container stays as it was. The drawers
    // therefore have to let go because of the message itself.
    void LeaveGameReady() {
        world.Run(
            world.container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>()
                ->PublishAsync(std::make_shared<Game::Startup::PreparingGameLoadEventArgs>("me"),
                               Platform::Async::CancellationToken::None()));
    }
    // Announces a tower as present, or as gone when alive is false. Each call wraps the student in
    // a new StandaloneTowerPlayer, so a removal cannot be matched by the identity of that object,
    // only by what it carries.
    void Tower(std::shared_ptr<LumenspireStudent> student, bool alive) {
        world.Run(world.container->Resolve<Platform::Bus::IAsyncPublisher<StandaloneTowerEventArgs>>()->PublishAsync(
            std::make_shared<StandaloneTowerEventArgs>(std::make_shared<StandaloneTowerPlayer>(friendTower, student),
                                                       alive),
            Platform::Async::CancellationToken::None()));
    }
    // Goes from each active view to its block and from the block to its standard. A standard
    // without an id shows up as "?", so it still counts as an arrow instead of vanishing from the
    // list.
    std::vector<std::string> ArrowBlocks() const {
        std::vector<std::string> ids;
        for (RecommendedBlockView* view : arrows->ActiveViews())
            ids.push_back(view->DataContext()->DataContext()->PlatformStandardId.value_or("?"));
        return ids;
    }
    // Keeps the order of the active plates, so the comparisons in the tests check the order as
    // well as the names.
    std::vector<std::string> PlateNames() const {
        std::vector<std::string> names;
        for (StandaloneTowerOwnerInfo* plate : plates->ActivePlates()) names.push_back(plate->nameLabel->GetText());
        return names;
    }

    // Serves as the configured default picture. The tests compare texture pointers, so this one
    // object must be both what the config holds and what they expect.
    std::shared_ptr<const Platform::Ui::Texture2D> noPicture = Base::Files::Testing::TestPicture("no picture", 1, 1);
    std::shared_ptr<Base::Files::Testing::FakeImageDownloadService> pictures =
        std::make_shared<Base::Files::Testing::FakeImageDownloadService>();
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    PlayerKorvoTower* own = nullptr;
    KorvoTower* friendTower = nullptr;
    // Stands below the fakes and the picture because its callback reads them, and members are
    // initialised in declaration order. It is also destroyed before them.
    TowerWorld world{[this](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
        Platform::Bus::RegisterMessageBroker<StandaloneTowerEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::UI::UserProfileChangeEventArgs>(builder, bus);
        auto ui = std::make_shared<Game::UI::UIConfig>();
        ui->NoProfilePictureImage.Texture = noPicture;
        builder.RegisterInstance(ui);
        builder.RegisterInstance(std::static_pointer_cast<Base::Files::IImageDownloadService>(pictures));
        builder.RegisterInstance(state).As<Game::Startup::IStateContainer>();
        // The tower is a component of the scene, so the shared pointer gets a deleter that does
        // nothing; a normal one would delete an object it does not own.
        builder.RegisterFactory<IPlayerTower>(
            [this](Platform::Di::IObjectResolver&) { return std::shared_ptr<IPlayerTower>(own, [](IPlayerTower*) {}); },
            Platform::Di::Lifetime::Singleton);
        builder.Register<VisualStateManager>(Platform::Di::Lifetime::Singleton).As<IVisualStateManager>();
    }};
    RecommendedBlocksDrawer* arrows = nullptr;
    StandaloneTowersOwnersInfoDrawer* plates = nullptr;
};

TEST_F(TowerOwnersTest, ArrowsPointAtTheRecommendedBlockOnlyInTheTowerViewWithTheLearnIntent) {
    Mode(GameViewMode::Tower);
    Ready();
    EXPECT_EQ(ArrowBlocks(), std::vector<std::string>{"s0.1"});
    Mode(GameViewMode::Roaming);
    EXPECT_TRUE(ArrowBlocks().empty());
    Mode(GameViewMode::Tower);
    // The view is taken again after the round trip through roaming, because the earlier arrow was
    // released there.
    ASSERT_EQ(ArrowBlocks().size(), 1u);

    // Hidden hides the arrow without a repaint; visible shows it again.
    RecommendedBlockView* view = arrows->ActiveViews().front();
    TowerBlock* block = view->DataContext();
    // The first argument sets the listed flags when true and clears them when false, as the two
    // checks show. The view pointer is kept across both calls, so the same arrow is hidden and
    // shown.
    block->SetFlags(true, false, {BlockState::Hidden});
    EXPECT_FALSE(view->view->IsActiveInHierarchy());
    block->SetFlags(false, false, {BlockState::Hidden});
    EXPECT_TRUE(view->view->IsActiveInHierarchy());

    // A click selects the block without moving the camera.
    world.TakeMessages();
    view->recommendedBlockArrow->Click();
    EXPECT_EQ(world.TakeMessages(), (std::vector<std::string>{"grade Own none>G0", "block Own none>s0.1 has"}));
}

TEST_F(TowerOwnersTest, ATestIntentShowsNoArrow) {
    // Replaces the tower from SetUp with the same grade and recommended standard and changes just
    // the intent, so the missing arrow is due to the intent.
    world.Build(*own, MakeStack({4}, "s", "s0.1", Game::PlatformData::StandardBasedStudentRecommendationsIntent::Test));
    Mode(GameViewMode::Tower);
    Ready();
    EXPECT_TRUE(ArrowBlocks().empty());
}

TEST_F(TowerOwnersTest, PlatesComeAndGoByStudentIdAndTheOwnPlateOnlyInRoaming) {
    Mode(GameViewMode::Roaming);
    Ready();
    EXPECT_EQ(PlateNames(), std::vector<std::string>{"Ada"});
    Tower(Student("f1", "Bo"), true);
    Tower(Student(std::nullopt, "Cy"), true);
    EXPECT_EQ(PlateNames(), (std::vector<std::string>{"Ada", "Bo", "Cy"}));
    // No plate has this id, so the removal must leave all three in place.
    Tower(Student("nobody", "X"), false);
    EXPECT_EQ(PlateNames().size(), 3u);
    // The id matches Bo's plate while the name does not, which shows that the name plays no part
    // in the removal.
    Tower(Student("f1", "other name"), false);
    Tower(nullptr, false);  // a missing student matches the plate without an id
    EXPECT_EQ(PlateNames(), std::vector<std::string>{"Ada"});
    // With the friends gone, only the own plate is left to react to the view; it goes in the tower
    // view and returns in roaming.
    Mode(GameViewMode::Tower);
    EXPECT_TRUE(PlateNames().empty());
    Mode(GameViewMode::Roaming);
    EXPECT_EQ(PlateNames(), std::vector<std::string>{"Ada"});
}

// The plate shows the owner's picture once it arrives, the default picture until then and
// for an owner without one.
TEST_F(TowerOwnersTest, APlateShowsItsOwnersPicture) {
    Mode(GameViewMode::Roaming);
    Ready();
    Tower(Student("f1", "Bo"), true);
    ASSERT_EQ(plates->ActivePlates().size(), 2u);
    // Returns the texture pointer the plate's image holds now, so it has to be called again after
    // each change.
    const auto shown = [](StandaloneTowerOwnerInfo* plate) { return plate->avatarImage->image.Get()->GetTexture(); };
    StandaloneTowerOwnerInfo* ownPlate = plates->ActivePlates().front();
    EXPECT_EQ(shown(ownPlate), noPicture);
    const auto ada = Base::Files::Testing::TestPicture("ada", 4, 4);
    // Until this call the download is outstanding and the plate shows the default picture. The
    // assertion stops the test if the fake did not accept the answer, as the next check would then
    // mean little.
    ASSERT_TRUE(pictures->Answer("https://pictures.test/ada.png", ada));
    EXPECT_EQ(shown(ownPlate), ada);
    // The last plate is Bo's, whose student has no ProfileImage, so Ada's picture must not reach
    // it.
    EXPECT_EQ(shown(plates->ActivePlates().back()), noPicture);
}

TEST_F(TowerOwnersTest, WithTheWorldUIDisabledAPlateKeepsItsDataButItsCanvasIsOff) {
    Mode(GameViewMode::Roaming);
    Ready();
    ASSERT_EQ(plates->ActivePlates().size(), 1u);
    // The same plate is held through both flag changes, so the test sees its canvas switched off
    // and on, not a plate released and made anew.
    StandaloneTowerOwnerInfo* plate = plates->ActivePlates().front();
    ASSERT_NE(plate->OwnCanvas(), nullptr);
    world.Run(world.Settings().SetUserInterfaceFlagsAsync(Game::Startup::UserInterfaceFlags::DisableWorldUI));
    EXPECT_FALSE(plate->OwnCanvas()->IsEnabled());
    EXPECT_EQ(plate->nameLabel->GetText(), "Ada");
    world.Run(world.Settings().SetUserInterfaceFlagsAsync(Game::Startup::UserInterfaceFlags::None));
    EXPECT_TRUE(plate->OwnCanvas()->IsEnabled());
}

TEST_F(TowerOwnersTest, LeavingGameReadyReleasesArrowsAndPlates) {
    Mode(GameViewMode::Tower);
    Ready();
    // In the tower view the own plate is not shown, so this friend's plate is what makes the list
    // of plates non-empty before the game state changes.
    Tower(Student("f1", "Bo"), true);
    ASSERT_FALSE(ArrowBlocks().empty());
    ASSERT_FALSE(PlateNames().empty());
    LeaveGameReady();
    EXPECT_TRUE(ArrowBlocks().empty());
    EXPECT_TRUE(PlateNames().empty());
}

}  // namespace
}  // namespace Game::Tower::Testing
