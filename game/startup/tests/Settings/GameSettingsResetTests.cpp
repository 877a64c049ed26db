/*
 * Checks which settings ResetAsync restores, in which order, and what it takes for the default
 * grade range. Each test first moves settings away from their defaults, clears Announcements where
 * only the reset matters, and then resets. The default range is state of its own: it can be set
 * through the last argument of SetSelectedGradeRange or by the creation of the local tower, and a
 * reset returns to it. A setting that is already at its default is not announced.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "game/startup/api/testing/SettingsProgram.h"
#include "game/tower/api/IKorvoTower.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/tower/api/testing/FakeTower.h"

namespace Game::Startup {
namespace {

using Game::Tower::TowerState;
using Game::Tower::TowerStateChangeTrigger;
using Game::Tower::TowerStatusChangedEventArgs;
using Game::Tower::Testing::FakeTower;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::SettingsProgram;

TEST(GameSettingsReset, RestoresBothVolumesThenTheDefaultGradeRangeInThatOrder) {
    SettingsProgram program;
    IGameSettings& hub = program.Hub();
    Task<void> sfx = hub.SetSFXVolume(50);
    Task<void> music = hub.SetMusicVolume(60);
    Task<void> range = hub.SetSelectedGradeRange({2, 5}, false, false);
    Task<void> highlight = hub.SetHighlightCompletedBlocks(false);
    // Drops the four announcements of the setup, so that the exact list below is the work of the
    // reset alone.
    program.Announcements.clear();

    Task<void> reset = hub.ResetAsync();
    EXPECT_TRUE(reset.IsCompletedSuccessfully());
    EXPECT_THAT(program.AnnouncedSettings(),
                ElementsAre(GameSetting::SfxVolume, GameSetting::MusicVolume, GameSetting::SelectedGradeRange));
    EXPECT_EQ(hub.SfxVolume(), 20);
    EXPECT_EQ(hub.MusicVolume(), 20);
    // The range {2, 5} was selected with false as its last argument, so it did not become the
    // default and the reset goes back to {0, 0}.
    EXPECT_EQ(hub.SelectedGradeRange(), (GradeRange{0, 0}));
    EXPECT_FALSE(hub.HighlightCompletedBlocks());  // not a reset setting
}

TEST(GameSettingsReset, AnnouncesNothingWhenEverythingIsAtItsDefault) {
    SettingsProgram program;
    IGameSettings& hub = program.Hub();
    Task<void> untouched = hub.ResetAsync();
    EXPECT_THAT(program.Announcements, IsEmpty());

    // The tower builder's way: forced and marked as the default.
    Task<void> built = hub.SetSelectedGradeRange({0, 8}, true, true);
    // Moves the selection but not the default: {0, 8} stays the range to return to, and the reset
    // has something to do.
    Task<void> refreshed = hub.SetSelectedGradeRange({3, 4}, true, false);
    program.Announcements.clear();
    Task<void> reset = hub.ResetAsync();
    // The volumes were not touched, so the grade range is the only announcement.
    EXPECT_THAT(program.AnnouncedSettings(), ElementsAre(GameSetting::SelectedGradeRange));
    EXPECT_EQ(hub.SelectedGradeRange(), (GradeRange{0, 8}));
    Task<void> again = hub.ResetAsync();
    // Announcements is not cleared between the two resets. A count still at 1 means that the
    // second one found everything restored.
    EXPECT_EQ(program.Announcements.size(), 1u);
}

TEST(GameSettingsReset, ACancelledTokenStopsItAfterTheFirstStep) {
    SettingsProgram program;
    IGameSettings& hub = program.Hub();
    Task<void> sfx = hub.SetSFXVolume(50);
    Task<void> music = hub.SetMusicVolume(60);
    program.Announcements.clear();
    CancellationTokenSource caller;
    // Cancelled before the call, so the test does not depend on timing.
    caller.Cancel();

    Task<void> reset = hub.ResetAsync(caller.Token());
    EXPECT_TRUE(reset.IsCanceled());
    // The first step still runs in full with the cancelled token: the effects volume goes from 50
    // to 20 and is announced. Only then does the reset stop, with music still at 60, so a
    // cancelled reset can leave settings half restored.
    ASSERT_EQ(program.Announcements.size(), 1u);
    EXPECT_EQ(program.Announcements[0].Setting, GameSetting::SfxVolume);
    EXPECT_EQ(program.Announcements[0].Token, caller.Token());
    EXPECT_EQ(hub.SfxVolume(), 20);
    EXPECT_EQ(hub.MusicVolume(), 60);
}

TEST(GameSettingsReset, OnlyTheCreationOfTheLocalTowerMovesTheDefaultGradeRange) {
    struct Row {
        const char* Name;
        bool HasTower;
        bool Mine;
        TowerStateChangeTrigger Trigger;
        // {3, 7} where the event made the current selection the default, {0, 0} where the default
        // did not move.
        GradeRange AfterReset;
    };
    // Each row after the first changes one condition of the first: the trigger, the owner, or
    // whether there is a tower at all.
    const std::vector<Row> rows = {
        {"own tower created", true, true, TowerStateChangeTrigger::Create, {3, 7}},
        {"own tower repainted", true, true, TowerStateChangeTrigger::Repaint, {0, 0}},
        {"own tower resized", true, true, TowerStateChangeTrigger::Resize, {0, 0}},
        {"other tower created", true, false, TowerStateChangeTrigger::Create, {0, 0}},
        {"no tower", false, false, TowerStateChangeTrigger::Create, {0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        SettingsProgram program;
        IGameSettings& hub = program.Hub();
        FakeTower tower(row.Mine);
        // Selected without being marked as the default, so only the tower event can make {3, 7}
        // the default.
        Task<void> selected = hub.SetSelectedGradeRange({3, 7}, true, false);
        // For the row without a tower the event carries a null pointer, which the hub has to
        // accept.
        program.PublishTowerStatus(TowerStatusChangedEventArgs(row.HasTower ? &tower : nullptr, row.Trigger, false));
        // A third range, equal to neither expected result. Without it a reset that did nothing
        // would leave {3, 7} and the first row would pass for the wrong reason.
        Task<void> moved = hub.SetSelectedGradeRange({1, 1}, false, false);

        Task<void> reset = hub.ResetAsync();
        EXPECT_EQ(hub.SelectedGradeRange(), row.AfterReset);
    }
}

}  // namespace
}  // namespace Game::Startup
