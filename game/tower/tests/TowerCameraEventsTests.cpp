/*
 * Drives the camera and search reactions of the player's own tower through the message bus and
 * checks what they ask for. The base fixture wires a container in which the camera rig and the
 * sign-in are fakes and IPlayerTower resolves to the one tower the fixture made. BuildOwn has to
 * come before Ready, because the listener and the search react to the state changes Ready makes.
 * The listener's effect is read from the strings in rig->calls, the search's from the blocks'
 * flags, the tower's selection and the recorded hit counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/tower/Camera/TowerEventsListener.h"
#include "game/tower/Camera/TowerSearchService.h"
#include "game/tower/api/testing/FakeTowerController.h"
#include "game/tower/tests/TowerWorld.h"

namespace Game::Tower::Testing {
namespace {

// The own tower of three grades of three blocks (one row each, rows at heights 1, 2 and 3,
// blocks of height 1), a fake camera rig, and the search hits recorded.
class TowerCameraEventsTest : public ::testing::Test {
protected:
    // The registration lambda captures this and reads rig and auth, so both members are declared
    // before world and already exist when world is constructed with it.
    TowerCameraEventsTest()
        : world([this](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
              Platform::Bus::RegisterMessageBroker<TowerSearchEventArgs>(builder, bus);
              builder.RegisterInstance(rig).As<ITowerController>();
              builder.RegisterInstance(std::make_shared<Game::Startup::GameConfig>());
              builder.RegisterInstance(auth).As<Game::Auth::IAuthenticationServiceCollection>();
              builder.RegisterFactory<IPlayerTower>(
                  [this](Platform::Di::IObjectResolver&) {
                      // The tower does not belong to this pointer, so the deleter does nothing.
                      // The factory reads own at the moment of resolving, so IPlayerTower must not
                      // be resolved before the constructor body has set it.
                      return std::shared_ptr<IPlayerTower>(own, [](IPlayerTower*) {});
                  },
                  Platform::Di::Lifetime::Transient);
          }) {
        own = &world.MakeTower<PlayerKorvoTower>("own");
        searches = world.container->Resolve<Platform::Bus::ISubscriber<TowerSearchEventArgs>>()->Subscribe(
            [this](const TowerSearchEventArgs& args) {
                hits.push_back(world.NameOf(args.Tower()) + " " + std::to_string(args.HitCount()));
            });
    }

    // Hands out the nine names in grade order, so s0.0 is "Add fractions", s0.1 "Count", s1.0
    // "Multiply" and s1.2 "Multiply more". The search tests rely on these pairs, and a stack with
    // more than nine blocks would read past the end of the list.
    void BuildOwn(std::optional<std::string> recommended = std::nullopt) {
        auto stack = MakeStack({3, 3, 3}, "s", recommended);
        const std::vector<std::string> names{"Add fractions", "Count", "Count on", "Multiply", "Subtract",
                                             "Multiply more", "Area",  "Volume",   "Angles"};
        int i = 0;
        for (auto& grade : *stack->Grades) {
            for (auto* standard : StandardsOf(grade)) standard->Name = names[static_cast<std::size_t>(i++)];
        }
        world.Build(*own, stack);
    }
    // Passes through Creating first so that the tower arrives at Ready as a freshly created one;
    // focusCamera goes with the Ready change alone.
    void Ready(bool focusCamera = false) {
        own->SetState(TowerState::Creating, TowerStateChangeTrigger::Create, false);
        own->SetState(TowerState::Ready, TowerStateChangeTrigger::Create, focusCamera);
    }
    void Search(const std::string& text) { world.Run(world.Settings().SetStackSearchAsync(text)); }
    // Takes the world's messages and keeps those starting with "block ". Taking them empties the
    // record, so a second call reports just what was published since the first.
    std::vector<std::string> SelectionMessages() {
        std::vector<std::string> blocks;
        for (const std::string& m : world.TakeMessages()) {
            if (m.rfind("block ", 0) == 0) blocks.push_back(m);
        }
        return blocks;
    }
    bool Hit(const std::string& id) const {
        return Base::Utils::HasFlag(own->GetBlock(id)->State(), BlockState::SearchHit);
    }

    std::shared_ptr<FakeTowerController> rig = std::make_shared<FakeTowerController>();
    std::shared_ptr<Game::Auth::Testing::FakeAuthService> graphQl =
        std::make_shared<Game::Auth::Testing::FakeAuthService>();
    std::shared_ptr<Game::Auth::Testing::FakeAuthCollection> auth =
        std::make_shared<Game::Auth::Testing::FakeAuthCollection>(graphQl);
    PlayerKorvoTower* own = nullptr;
    TowerWorld world;
    std::vector<std::string> hits;
    // Declared last and therefore destroyed first, while the list and the world its callback uses
    // still exist.
    Platform::Bus::Subscription searches;
};

// The rig's requests from the tower's events.
class TowerEventsListenerTest : public TowerCameraEventsTest {
protected:
    // The component is injected after it has been added, as injection works on the components the
    // object already has. The negative initial zoom lies below every fit distance in these tests,
    // so a zoom limited by it shows up as -6.
    TowerEventsListenerTest() {
        Platform::Engine::GameObject& object = world.scene->CreateGameObject("TowerEvents");
        listener = object.AddComponent<TowerEventsListener>();
        world.container->InjectGameObject(object);
        rig->initialZoom = -6.0f;
    }

    TowerEventsListener* listener = nullptr;
};

TEST_F(TowerEventsListenerTest, AReadyTowerSetsTheBoundsAndFocusesTheRecommendedBlock) {
    BuildOwn("s1.1");
    Ready(true);
    // The rows sit at heights 1 to 3, which gives the bounds. s1.1 is the middle block of the
    // middle row, hence the focus at x 0 and height 2.
    EXPECT_EQ(rig->calls, (std::vector<std::string>{"bounds 1 3", "focus 0 2 0 tween", "zoom -6 tween"}));
}

TEST_F(TowerEventsListenerTest, WithoutARecommendationTheLowestGradeIsFramedWithTheZoomCapped) {
    BuildOwn();
    Ready(true);
    ASSERT_EQ(rig->calls.size(), 3u);
    EXPECT_EQ(rig->calls[0], "bounds 1 3");
    // Only the kind of call is checked here, not the point it focuses on.
    EXPECT_EQ(rig->calls[1].rfind("focus ", 0), 0u);
    EXPECT_EQ(rig->calls[2], "zoom -6 tween");
}

TEST_F(TowerEventsListenerTest, ASelectedGradeIsFramedWithAQuarterOfEachNeighbourAndABlockIsFocused) {
    BuildOwn();
    Ready(false);
    rig->calls.clear();
    // Grade G1 is the middle row: its own height 1 plus a quarter of each neighbour's 1.
    world.Publish(BlockGroupSelectionEventArgs(own, std::nullopt, "G1", true));
    // The fake rig reports the framed height itself as the fit distance: 1 + 0.25 + 0.25 = 1.5. A
    // selected grade is not limited by the initial zoom, or this would read -6.
    EXPECT_EQ(rig->calls, (std::vector<std::string>{"focus 0 2 0 tween", "zoom 1.5 tween"}));
    rig->calls.clear();
    world.Publish(BlockSelectionEventArgs(std::nullopt, "s2.2", own, true, true));
    // Without the camera flag nothing moves.
    world.Publish(BlockSelectionEventArgs(std::nullopt, "s2.0", own, false, true));
    // The single entry covers both messages: s2.2 is the right block of the top row, and s2.0
    // added nothing. Focusing a block leaves the zoom alone.
    EXPECT_EQ(rig->calls, (std::vector<std::string>{"focus 1 3 0 tween"}));
}

TEST_F(TowerEventsListenerTest, TheVisibleTopIsFramedFromTheTopRowDown) {
    BuildOwn();
    Ready(false);
    rig->calls.clear();
    listener->FocusOnVisibleTop();
    // Top row max 3.5, lowest row min 0.5: the middle at 2, a span of 3 and half of it again.
    EXPECT_EQ(rig->calls, (std::vector<std::string>{"focus 0 2 0 tween", "zoom -6 tween"}));
    // The smaller of the initial zoom and the fit distance wins. With -6 the fit never shows;
    // raising the limit to 10 lets the 3 x 1.5 = 4.5 through.
    rig->initialZoom = 10.0f;
    rig->calls.clear();
    listener->FocusOnVisibleTop();
    EXPECT_EQ(rig->calls.back(), "zoom 4.5 tween");
}

// The search over the own tower.
class TowerSearchServiceTest : public TowerCameraEventsTest {
protected:
    TowerSearchServiceTest() {
        world.Run(world.Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Tower));
        world.Run(world.Settings().SetTestingModeAsync(true));
        BuildOwn();
    }

    // As a member it is built before the constructor body runs, so the service is already there
    // when the view mode and testing mode are set and the tower is built.
    TowerSearchService service{*world.container};
};

TEST_F(TowerSearchServiceTest, OneHitSelectsItsBlockOnceAndRefreshesDoNotToggleIt) {
    Ready();
    // Drops what getting ready published, so that the selection messages below stem from the
    // search.
    world.TakeMessages();
    // Matches "Add fractions" in the middle of the name and regardless of case.
    Search("FRACT");
    EXPECT_TRUE(Hit("s0.0"));
    EXPECT_FALSE(Hit("s0.1"));
    EXPECT_EQ(SelectionMessages(), (std::vector<std::string>{"block own none>s0.0 has"}));
    EXPECT_EQ(own->SelectedPlatformStandardId(), "s0.0");

    // Two refreshes of the tower search again but leave the selection as it is.
    world.Publish(TowerStatusChangedEventArgs(own, TowerStateChangeTrigger::Repaint, false));
    world.Publish(TowerStatusChangedEventArgs(own, TowerStateChangeTrigger::Repaint, false));
    EXPECT_TRUE(SelectionMessages().empty());
    EXPECT_EQ(own->SelectedPlatformStandardId(), "s0.0");
    // One search without hits from before the text matched, one for the text and one for each
    // refresh. A refresh does search again, so the unchanged selection above is not due to a
    // skipped search.
    EXPECT_EQ(hits, (std::vector<std::string>{"own 0", "own 1", "own 1", "own 1"}));

    // Two hits only flag; an empty text clears every flag.
    Search("multiply");
    EXPECT_TRUE(Hit("s1.0") && Hit("s1.2"));
    EXPECT_FALSE(Hit("s0.0"));
    EXPECT_TRUE(SelectionMessages().empty());
    // A text of blanks counts as empty, and the search still reports itself with 0 hits.
    Search("  ");
    EXPECT_FALSE(Hit("s1.0") || Hit("s1.2"));
    EXPECT_EQ(hits.back(), "own 0");
}

TEST_F(TowerSearchServiceTest, SearchIsRefusedOffTheOwnReadyTowerInTheTowerViewForANonAdministrator) {
    Search("fract");
    // Not Ready yet.
    EXPECT_FALSE(Hit("s0.0"));
    auto& other = world.MakeTower<StandaloneKorvoTower>("friend");
    world.Build(other, MakeStack({3}));
    // A change of someone else's tower must not start a search, even though a text is set; the
    // empty list below covers this and the search made before the own tower was ready.
    world.Publish(TowerStatusChangedEventArgs(&other, TowerStateChangeTrigger::Create, false));
    EXPECT_TRUE(hits.empty());

    Ready();
    world.Run(world.Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Roaming));
    EXPECT_FALSE(service.IsSearchingFunctionEnabled());
    world.Run(world.Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Tower));
    world.Run(world.Settings().SetTestingModeAsync(false));
    // The tower is ready and in the tower view again, so what is missing now is testing mode.
    // Being authorized does not replace it.
    graphQl->Authorized = true;
    EXPECT_FALSE(service.IsSearchingFunctionEnabled());
    // Searches recorded while they were still allowed are dropped, so the empty list at the end
    // speaks for "count" alone, which would have matched s0.1.
    hits.clear();
    Search("count");
    EXPECT_FALSE(Hit("s0.1"));
    EXPECT_TRUE(hits.empty());
}

}  // namespace
}  // namespace Game::Tower::Testing
