/*
 * Checks that the tower's streak becomes the Luck attribute and that the profile restore does not
 * overwrite it. Both services listen to the same load states, so the tests create them in either
 * order, move the load along and read the attribute from the fake player. Changes of the tower
 * count once the load has reached its ready state.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "game/character/Persistence/LocalCharacterAttributesSaveLoad.h"
#include "game/character/Persistence/StreakControllerService.h"
#include "game/character/tests/AttributesWorld.h"
#include "game/tower/api/testing/FakeTower.h"

namespace Game::Character::Testing {
namespace {

using Game::Profile::AttributeValueEntry;
using Game::Profile::BaseProfileData;

// The own tower has a streak of 4 days; the student's saved Luck is 9.
class StreakControllerServiceTest : public AttributesWorld {
public:
    // Three different numbers tell the sources apart: 0 is the default, 9 the saved value and 4
    // the streak.
    StreakControllerServiceTest() {
        tower->stack.streak = 4;
        defaultProfile->BaseProfileData.Attributes = std::vector<AttributeValueEntry>{{"Luck", 0}};
        BaseProfileData saved;
        saved.Attributes = std::vector<AttributeValueEntry>{{"Luck", 9}};
        profiles->Store(saved);
        Build([this](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(tower).As<Game::Tower::IPlayerTower>();
        });
        player->character = &MakeCharacter();
        player->Set("Luck", 0);
    }
    // Releases the services while the container they were made from is still there.
    ~StreakControllerServiceTest() override {
        streak.reset();
        saveLoad.reset();
    }

    float Luck() const { return player->attributes.attributes.at("Luck").value; }
    void TowerChanged() { Publish(Game::Tower::TowerStatusChangedEventArgs(tower.get(), {}, false)); }

    std::shared_ptr<Game::Tower::Testing::FakeTower> tower = std::make_shared<Game::Tower::Testing::FakeTower>(true);
    std::unique_ptr<LocalCharacterAttributesSaveLoad> saveLoad;
    std::unique_ptr<StreakControllerService> streak;
};

TEST_F(StreakControllerServiceTest, TheStreakLandsOnTheRestoredValueWhicheverServiceHearsGameReadyFirst) {
    for (const bool streakFirst : {true, false}) {
        SCOPED_TRACE(streakFirst ? "streak first" : "restore first");
        // Drops the pair of the previous round first, so that two services at a time hear the
        // events and not four.
        streak.reset();
        saveLoad.reset();
        if (streakFirst) streak = std::make_unique<StreakControllerService>(*container);
        saveLoad = std::make_unique<LocalCharacterAttributesSaveLoad>(*container);
        if (!streakFirst) streak = std::make_unique<StreakControllerService>(*container);
        Preparing();
        // Forgets the changes made while preparing, so the last one checked below comes from the
        // ready state.
        player->attributes.changes.clear();
        Ready();
        // A restore that ran last would leave 9 here.
        EXPECT_FLOAT_EQ(Luck(), 4);
        ASSERT_FALSE(player->attributes.changes.empty());
        EXPECT_EQ(player->attributes.changes.back().Flags,
                  CharacterAttributeModifyFlags::ForceChange | CharacterAttributeModifyFlags::IsClientAuthored);
    }
}

TEST_F(StreakControllerServiceTest, FollowsTheTowerOnlyOnceTheLoadsRestoreEnded) {
    saveLoad = std::make_unique<LocalCharacterAttributesSaveLoad>(*container);
    streak = std::make_unique<StreakControllerService>(*container);
    Joining();
    TowerChanged();
    EXPECT_FLOAT_EQ(Luck(), 0) << "the restore would overwrite it";
    Ready();
    tower->stack.streak = 5;
    TowerChanged();
    EXPECT_FLOAT_EQ(Luck(), 5);

    // Without the stack the new streak of 6 is ignored and the last known value, 5, remains.
    tower->hasStack = false;
    tower->stack.streak = 6;
    TowerChanged();
    EXPECT_FLOAT_EQ(Luck(), 5) << "a tower without its stack";
}

}  // namespace
}  // namespace Game::Character::Testing
