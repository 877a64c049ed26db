/*
 * Drives the settings hub through a SettingsProgram, which records what the hub announces, and
 * checks both what is stored and what is announced. A setter is called on the hub, the getter is
 * read back, and the recorded announcements are compared with the expected ones. Plain setters
 * share one table-driven test; those with a comparison rule of their own, such as a threshold,
 * case folding, a force flag, the engine's count or the preferences, have separate tests. Programs
 * are not shared between tests or table rows, because a leftover value would turn the next equal
 * call into one that announces nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/QualitySettings.h"
#include "game/startup/api/Settings/GameSettings.h"
#include "game/startup/api/testing/SettingsProgram.h"

namespace Game::Startup {
namespace {

using Platform::Async::Task;
using Platform::Engine::Color;
using Platform::Engine::FogMode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::SettingsProgram;

// Wraps a setter and its read-back in std::function so that setters with different argument types
// can run through one loop. Set has to pass the same value on every call, since the test calls it
// twice on one program and expects the second call to change nothing.
struct SetterCase {
    const char* Name;
    // The value expected in the announcement, which need not match the getter's name: the
    // UserInterfaceFlags row expects UserInterfaceVisibilityFlags.
    GameSetting Announced;
    std::function<Task<void>(IGameSettings&)> Set;
    // Takes a const hub, so the check can read the value but not alter it between the two calls.
    std::function<bool(const IGameSettings&)> IsStored;
};

// One row per setter that returns no result, each with a value that differs from the
// start value; some values are out of any sensible range, because nothing is validated.
// The vertical-sync count has its own test: it is compared with the engine's count.
std::vector<SetterCase> SetterCases() {
    // A new row must not use the starting value, or the first call announces nothing and the row
    // fails. In the EnvironmentFlags row the combined bits can be written as a sum because 1794 =
    // 1024 + 512 + 256 + 2 leaves bit 64 clear, giving 1858 either way.
    return {
        {"TotalGradeRange", GameSetting::TotalGradeRange,
         [](IGameSettings& s) {
             // The hub starts at {0, 0}, so a change in the second number alone has to count as a
             // change.
             return s.SetTotalGradeRange({0, 5});
         },
         [](const IGameSettings& s) {
             return s.TotalGradeRange() == GradeRange{0, 5};
         }},
        {"SelectedGradeRange", GameSetting::SelectedGradeRange,
         [](IGameSettings& s) {
             // The range runs downward, 4 to 1, and is expected back as given, not swapped. The
             // first flag must stay false here: when true it forces an announcement even for an
             // equal range, and the repeated call would be announced too.
             return s.SetSelectedGradeRange({4, 1}, false, false);
         },
         [](const IGameSettings& s) {
             return s.SelectedGradeRange() == GradeRange{4, 1};
         }},
        {"CompletedBlocksFilterMode", GameSetting::CompletedBlocksFilterMode,
         [](IGameSettings& s) { return s.SetCompletedBlocksFilterMode(CompletedBlocksFilterMode::AllTime); },
         [](const IGameSettings& s) { return s.CompletedBlocksFilterMode() == CompletedBlocksFilterMode::AllTime; }},
        {"HighlightCompletedBlocks", GameSetting::HighlightCompletedBlocks,
         [](IGameSettings& s) { return s.SetHighlightCompletedBlocks(false); },
         [](const IGameSettings& s) { return !s.HighlightCompletedBlocks(); }},
        {"SfxVolume", GameSetting::SfxVolume, [](IGameSettings& s) { return s.SetSFXVolume(150); },
         [](const IGameSettings& s) { return s.SfxVolume() == 150; }},
        {"MusicVolume", GameSetting::MusicVolume, [](IGameSettings& s) { return s.SetMusicVolume(-5); },
         [](const IGameSettings& s) { return s.MusicVolume() == -5; }},
        {"StackSearchText", GameSetting::StackSearchText,
         [](IGameSettings& s) { return s.SetStackSearchAsync("fractions"); },
         [](const IGameSettings& s) { return s.StackSearchText() == "fractions"; }},
        {"TestingMode", GameSetting::TestingMode, [](IGameSettings& s) { return s.SetTestingModeAsync(true); },
         [](const IGameSettings& s) { return s.TestingMode(); }},
        {"ForceShowFPS", GameSetting::ForceShowFPS, [](IGameSettings& s) { return s.SetForceShowFPSAsync(false); },
         [](const IGameSettings& s) { return !s.ForceShowFPS(); }},
        {"DisableEnergyConsumption", GameSetting::DisableEnergyConsumption,
         [](IGameSettings& s) { return s.SetDisableEnergyConsumptionAsync(true); },
         [](const IGameSettings& s) { return s.DisableEnergyConsumption(); }},
        {"CameraDistance", GameSetting::CameraDistance, [](IGameSettings& s) { return s.SetCameraDistanceAsync(800); },
         [](const IGameSettings& s) { return s.CameraDistance() == 800.0f; }},
        {"EnableFog", GameSetting::EnableFog, [](IGameSettings& s) { return s.SetEnableFogAsync(false); },
         [](const IGameSettings& s) { return !s.EnableFog(); }},
        {"FogColor", GameSetting::FogColor, [](IGameSettings& s) { return s.SetFogColorAsync(Color::Red()); },
         [](const IGameSettings& s) { return s.FogColor() == Color::Red(); }},
        {"FogDensity", GameSetting::FogDensity, [](IGameSettings& s) { return s.SetFogDensityAsync(0.05f); },
         [](const IGameSettings& s) { return s.FogDensity() == 0.05f; }},
        {"FogStartDistance", GameSetting::FogStartDistance,
         [](IGameSettings& s) { return s.SetFogStartDistanceAsync(50); },
         [](const IGameSettings& s) { return s.FogStartDistance() == 50.0f; }},
        {"FogEndDistance", GameSetting::FogEndDistance, [](IGameSettings& s) { return s.SetFogEndDistanceAsync(250); },
         [](const IGameSettings& s) { return s.FogEndDistance() == 250.0f; }},
        {"FogMode", GameSetting::FogMode, [](IGameSettings& s) { return s.SetFogModeAsync(FogMode::Linear); },
         [](const IGameSettings& s) { return s.FogMode() == FogMode::Linear; }},
        {"EnvironmentFlags", GameSetting::EnvironmentFlags,
         [](IGameSettings& s) {
             // Bit 64 is no member: stored all the same.
             return s.SetEnvironmentFlagsAsync(EnvironmentFlags::HeavyObjects | static_cast<EnvironmentFlags>(64));
         },
         [](const IGameSettings& s) { return static_cast<int>(s.EnvironmentFlags()) == 1794 + 64; }},
        {"EntityFlags", GameSetting::EntityFlags,
         [](IGameSettings& s) { return s.SetEntityFlagsAsync(EntityFlags::DisablePets | EntityFlags::DisableNpcs); },
         [](const IGameSettings& s) {
             // The parentheses are needed because == binds tighter than |, so without them the
             // getter would be compared with DisablePets alone.
             return s.EntityFlags() == (EntityFlags::DisablePets | EntityFlags::DisableNpcs);
         }},
        {"UserInterfaceFlags", GameSetting::UserInterfaceVisibilityFlags,
         [](IGameSettings& s) { return s.SetUserInterfaceFlagsAsync(UserInterfaceFlags::DisableHUDUI); },
         [](const IGameSettings& s) { return s.UserInterfaceFlags() == UserInterfaceFlags::DisableHUDUI; }},
        {"EnableOnScreenControlsForNonMobile", GameSetting::EnableOnScreenControlsForNonMobile,
         [](IGameSettings& s) { return s.SetEnableOnScreenControlsForNonMobileAsync(false); },
         [](const IGameSettings& s) { return !s.EnableOnScreenControlsForNonMobile(); }},
    };
}

// Calls each row's setter twice with the same value: the first call must store and announce it,
// the second must complete as well but leave the announcement count at one.
TEST(GameSettingsSetters, EachAnnouncesItsOwnSettingOnceAndAnEqualValueNotAgain) {
    // The vector returned here is a temporary that the range-based for keeps alive until the loop
    // ends, so the row references stay valid.
    for (const SetterCase& row : SetterCases()) {
        // All rows fail on the same source lines, so the name is what tells them apart in the
        // output.
        SCOPED_TRACE(row.Name);
        // A new program per row makes the count of one below belong to this row alone.
        SettingsProgram program;
        Task<void> changed = row.Set(program.Hub());
        // A failed ASSERT returns from the whole test, so the rows after this one would not run.
        ASSERT_TRUE(changed.IsCompletedSuccessfully());
        EXPECT_TRUE(row.IsStored(program.Hub()));
        // ElementsAre wants exactly this one entry, so a setter that announced a second setting as
        // well would fail here.
        EXPECT_THAT(program.AnnouncedSettings(), ElementsAre(row.Announced));

        Task<void> again = row.Set(program.Hub());
        EXPECT_TRUE(again.IsCompletedSuccessfully());
        EXPECT_TRUE(row.IsStored(program.Hub()));
        // Still the one announcement of the first call; the repeated call found the value already
        // stored.
        EXPECT_EQ(program.Announcements.size(), 1u);
    }
}

// Starting values come from two places: the first ten getters are checked against constants, the
// others against the initial config.
TEST(GameSettingsSetters, StartFromTheCodeDefaultsAndTheInitialConfig) {
    SettingsProgram program;
    const IGameSettings& hub = program.Hub();
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(hub.TotalGradeRange(), (GradeRange{0, 0}));
    EXPECT_EQ(hub.SelectedGradeRange(), (GradeRange{0, 0}));
    EXPECT_EQ(hub.CompletedBlocksFilterMode(), CompletedBlocksFilterMode::LastWeek);
    EXPECT_TRUE(hub.HighlightCompletedBlocks());
    EXPECT_EQ(hub.StackSearchText(), "");
    EXPECT_EQ(hub.GameViewMode(), GameViewMode::Roaming);
    EXPECT_EQ(hub.StreakVFXTypes(), StreakVFXTypes::None);
    EXPECT_EQ(hub.EnvironmentFlags(), EnvironmentFlags::None);
    EXPECT_EQ(hub.UserInterfaceFlags(), UserInterfaceFlags::None);
    EXPECT_EQ(hub.EntityFlags(), EntityFlags::None);

    // Comparing field by field means a getter wired to another field shows up wherever the two
    // fields hold different values.
    const GameSettingsInitialConfig config = Testing::DistinctConfig();
    EXPECT_EQ(hub.TestingMode(), config.TestingMode);
    EXPECT_EQ(hub.ForceShowFPS(), config.ShowFPS);
    EXPECT_EQ(hub.DisableEnergyConsumption(), config.DisableEnergyConsumption);
    EXPECT_EQ(hub.EnableOnScreenControlsForNonMobile(), config.EnableOnScreenControlsForNonMobile);
    EXPECT_EQ(hub.EnableFog(), config.EnableFog);
    EXPECT_EQ(hub.FogColor(), config.FogColor);
    // The floats are compared exactly, so the config's values must reach the hub without rounding
    // or conversion.
    EXPECT_EQ(hub.FogDensity(), config.FogDensity);
    EXPECT_EQ(hub.FogStartDistance(), config.FogStartDistance);
    EXPECT_EQ(hub.FogEndDistance(), config.FogEndDistance);
    EXPECT_EQ(hub.FogMode(), config.FogMode);
    EXPECT_EQ(hub.CameraDistance(), config.CameraDistance);
    EXPECT_EQ(hub.VSyncCount(), config.VSyncCount);
    // Starting values are put in place silently; a listener has to read them from the hub, as no
    // announcement brings them.
    EXPECT_THAT(program.Announcements, IsEmpty());
}

// These two setters return a bool: false at once when the value is already stored, true when it
// was changed and the listeners have finished.
TEST(GameSettingsSetters, ViewModeAndStreakAnswerTrueOnlyOnceTheirAnnouncementCompleted) {
    SettingsProgram program;
    IGameSettings& hub = program.Hub();

    // Roaming is the starting mode, so this call has nothing to change.
    Task<bool> sameMode = hub.SetGameViewModeAsync(GameViewMode::Roaming);
    ASSERT_TRUE(sameMode.IsCompleted());
    EXPECT_FALSE(sameMode.GetResult());
    Task<bool> sameStreak = hub.SetStreakVFXTypes(StreakVFXTypes::None);
    ASSERT_TRUE(sameStreak.IsCompleted());
    EXPECT_FALSE(sameStreak.GetResult());
    EXPECT_THAT(program.Announcements, IsEmpty());

    // From here an announcement takes one second of the program's time, which opens a gap between
    // storing the value and completing the task.
    program.ListenerWaitSeconds = 1.0;
    Task<bool> mode = hub.SetGameViewModeAsync(GameViewMode::Tower);
    // Starts while the mode's announcement is still pending, so the two waits overlap.
    Task<bool> streak = hub.SetStreakVFXTypes(StreakVFXTypes::Dragons | StreakVFXTypes::Lightning);
    // The new values are readable before either task completes, so a listener that asks the hub
    // during the announcement gets the new value.
    EXPECT_EQ(hub.GameViewMode(), GameViewMode::Tower);
    // The two flags together fill the two lowest bits, 1 + 2 = 3.
    EXPECT_EQ(static_cast<int>(hub.StreakVFXTypes()), 3);
    EXPECT_FALSE(mode.IsCompleted());
    EXPECT_FALSE(streak.IsCompleted());
    // One second finishes both tasks, so the announcements wait side by side; one after the other
    // they would need two.
    program.Advance(1.0);
    ASSERT_TRUE(mode.IsCompleted());
    ASSERT_TRUE(streak.IsCompleted());
    EXPECT_TRUE(mode.GetResult());
    EXPECT_TRUE(streak.GetResult());
    EXPECT_THAT(program.AnnouncedSettings(), ElementsAre(GameSetting::GameViewMode, GameSetting::StreakVFXTypes));

    // Completes at once although the listener wait is still one second, because an equal value is
    // not announced and there is nothing to wait for.
    Task<bool> streakAgain = hub.SetStreakVFXTypes(StreakVFXTypes::Dragons | StreakVFXTypes::Lightning);
    ASSERT_TRUE(streakAgain.IsCompleted());
    EXPECT_FALSE(streakAgain.GetResult());
}

// Unlike SetterCase, Set takes the value as an argument, because the test feeds three different
// numbers to the same setter.
struct DistanceCase {
    const char* Name;
    std::function<Task<void>(IGameSettings&, float)> Set;
    std::function<float(const IGameSettings&)> Get;
};

// The allowed difference grows with the value: 0.0001 at 100 is one millionth. Each setter is
// first moved to 100, then nudged by half that threshold and by ten times it.
TEST(GameSettingsSetters, DistancesAndDensityIgnoreChangesWithinTheRelativeThreshold) {
    const std::vector<DistanceCase> rows = {
        {"FogStartDistance", [](IGameSettings& s, float v) { return s.SetFogStartDistanceAsync(v); },
         [](const IGameSettings& s) { return s.FogStartDistance(); }},
        {"FogEndDistance", [](IGameSettings& s, float v) { return s.SetFogEndDistanceAsync(v); },
         [](const IGameSettings& s) { return s.FogEndDistance(); }},
        {"FogDensity", [](IGameSettings& s, float v) { return s.SetFogDensityAsync(v); },
         [](const IGameSettings& s) { return s.FogDensity(); }},
        {"CameraDistance", [](IGameSettings& s, float v) { return s.SetCameraDistanceAsync(v); },
         [](const IGameSettings& s) { return s.CameraDistance(); }},
    };
    for (const DistanceCase& row : rows) {
        SCOPED_TRACE(row.Name);
        SettingsProgram program;
        Task<void> start = row.Set(program.Hub(), 100.0f);
        // One announcement shows that the value really moved to 100, the base from which the two
        // later differences are measured.
        ASSERT_EQ(program.Announcements.size(), 1u);

        // At 100 the threshold is 0.0001.
        Task<void> tiny = row.Set(program.Hub(), 100.00005f);
        // Floats near 100 lie about 0.0000076 apart, so 100.00005f is a different number from
        // 100.0f; it is the threshold that drops it, not rounding.
        EXPECT_EQ(program.Announcements.size(), 1u);
        // A dropped value is not stored either, so the next call is measured from 100 and not from
        // 100.00005.
        EXPECT_EQ(row.Get(program.Hub()), 100.0f);

        // The difference of 0.001 is ten times the threshold, so this one is stored and announced.
        Task<void> small = row.Set(program.Hub(), 100.001f);
        EXPECT_EQ(program.Announcements.size(), 2u);
        EXPECT_EQ(row.Get(program.Hub()), 100.001f);
    }
}

// Two small changes lie on either side of the threshold: 0.000005 squared is 0.000000000025 and is
// ignored, 0.0001 squared is 0.00000001 and is announced.
TEST(GameSettingsSetters, FogColorIgnoresASquaredDistanceBelowTheEnginesThreshold) {
    SettingsProgram program;
    // Held by value, so it still has the starting colour after the hub's colour changes.
    const Color start = program.Hub().FogColor();

    Task<void> tiny = program.Hub().SetFogColorAsync(Color(start.r + 0.000005f, start.g, start.b, start.a));
    EXPECT_THAT(program.Announcements, IsEmpty());
    EXPECT_EQ(program.Hub().FogColor().r, start.r);

    // Changes alpha this time and leaves the other channels alone, which shows that alpha counts
    // towards the distance too.
    const Color changed(start.r, start.g, start.b, start.a - 0.0001f);
    Task<void> small = program.Hub().SetFogColorAsync(changed);
    EXPECT_THAT(program.AnnouncedSettings(), ElementsAre(GameSetting::FogColor));
    EXPECT_EQ(program.Hub().FogColor().a, changed.a);
}

// The steps run on one hub, and each text is compared with what the earlier steps left stored, so
// their order is part of the test.
TEST(GameSettingsSetters, SearchTextIgnoresLetterCaseButNotAccents) {
    SettingsProgram program;
    IGameSettings& hub = program.Hub();
    struct Step {
        const char* Text;
        bool Announced;
        // The text the hub holds after the step; for an ignored step that is the earlier spelling.
        const char* Stored;
    };
    // FRACTIONS equals the stored Fractions apart from case and is dropped. The unaccented ecole
    // differs from the stored école by its accent and is announced. The empty text at the end is a
    // value like the others and clears the search.
    const std::vector<Step> steps = {
        {"Fractions", true, "Fractions"}, {"FRACTIONS", false, "Fractions"}, {"école", true, "école"},
        {"ÉCOLE", false, "école"},        {"ecole", true, "ecole"},          {"", true, ""},
    };
    // Running total, so an announcement too many or too few shows at the step that caused it.
    std::size_t expected = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Text);
        Task<void> search = hub.SetStackSearchAsync(step.Text);
        if (step.Announced) ++expected;
        EXPECT_EQ(program.Announcements.size(), expected);
        EXPECT_EQ(hub.StackSearchText(), step.Stored);
    }
}

// With an equal range, the first flag decides whether an announcement is made; the second flag
// does not bring one about.
TEST(GameSettingsSetters, ForcedSelectedGradeRangeIsAnnouncedEvenWhenUnchanged) {
    SettingsProgram program;
    IGameSettings& hub = program.Hub();
    Task<void> first = hub.SetSelectedGradeRange({1, 4}, false, false);
    // Same range with just the second flag set: still dropped, so the count stays at one.
    Task<void> same = hub.SetSelectedGradeRange({1, 4}, false, true);
    EXPECT_EQ(program.Announcements.size(), 1u);
    Task<void> forced = hub.SetSelectedGradeRange({1, 4}, true, false);
    // One entry from the first call and one from the forced call; the middle call left none.
    EXPECT_THAT(program.AnnouncedSettings(),
                ElementsAre(GameSetting::SelectedGradeRange, GameSetting::SelectedGradeRange));
    EXPECT_EQ(hub.SelectedGradeRange(), (GradeRange{1, 4}));
}

// The setter compares its argument with the engine's current count rather than the hub's stored
// one, and it stores and announces without touching the engine.
TEST(GameSettingsSetters, VSyncIsComparedWithTheEnginesCountAndLeavesTheEngineAlone) {
    SettingsProgram program;  // config count 1
    IGameSettings& hub = program.Hub();
    // Sets the engine to 2 while the hub holds 1, so the calls below show which of the two the
    // setter compares with.
    Platform::Engine::QualitySettings::SetVSyncCount(2);

    Task<void> asEngine = hub.SetVSyncCountAsync(2);
    EXPECT_THAT(program.Announcements, IsEmpty());
    // The call was dropped before storing: 2 matches the engine, and the hub keeps 1 although its
    // own count differs from the argument.
    EXPECT_EQ(hub.VSyncCount(), 1);

    // Equal to the stored count but not to the engine's: announced.
    Task<void> asStored = hub.SetVSyncCountAsync(1);
    EXPECT_THAT(program.AnnouncedSettings(), ElementsAre(GameSetting::VSyncCount));
    EXPECT_EQ(hub.VSyncCount(), 1);
    // The engine keeps 2 until someone else applies the announced count.
    EXPECT_EQ(Platform::Engine::QualitySettings::VSyncCount(), 2);

    // Until the graphics listener applies it, every such call is announced again.
    Task<void> stillStored = hub.SetVSyncCountAsync(1);
    EXPECT_EQ(program.Announcements.size(), 2u);
    // Plays the listener's part: with the engine at 1 as well, the next call with 1 has nothing
    // left to change and is dropped.
    Platform::Engine::QualitySettings::SetVSyncCount(1);
    Task<void> applied = hub.SetVSyncCountAsync(1);
    EXPECT_EQ(program.Announcements.size(), 2u);
}

// The hub reads volumes from PlayerPrefs when asked, so the store is the one source of truth and
// 20 stands in for a key that is absent.
TEST(GameSettingsSetters, VolumesLiveInThePreferencesAndReadTwentyWhenAbsent) {
    SettingsProgram program;
    IGameSettings& hub = program.Hub();
    EXPECT_EQ(hub.MusicVolume(), 20);
    EXPECT_EQ(hub.SfxVolume(), 20);
    EXPECT_EQ(hub.GetVolume(AudioType::SoundEffect), 20.0f);

    // Compared with the value as read, so 20 equals the fallback for an absent key and nothing is
    // written.
    Task<void> sameSfx = hub.SetSFXVolume(20);
    Task<void> sameMusic = hub.SetMusicVolume(20);
    EXPECT_THAT(program.Announcements, IsEmpty());
    // HasKey is asked because a value read of 20 could not tell an absent key from a stored 20.
    EXPECT_FALSE(Platform::Engine::PlayerPrefs::HasKey("SfxVolume"));
    EXPECT_FALSE(Platform::Engine::PlayerPrefs::HasKey("BackgroundMusicVolume"));

    Task<void> music = hub.SetMusicVolume(30);
    Task<void> sfx = hub.SetSFXVolume(70);
    // The key strings are part of the saved format: under a different key, a volume saved earlier
    // would not be found and would read as 20 again.
    EXPECT_EQ(Platform::Engine::PlayerPrefs::GetInt("BackgroundMusicVolume"), 30);
    EXPECT_EQ(Platform::Engine::PlayerPrefs::GetInt("SfxVolume"), 70);

    // Another writer of the store is seen at the next read.
    Platform::Engine::PlayerPrefs::SetInt("SfxVolume", 75);
    // Global and Announcement follow the sound-effect volume, here the 75 written directly to the
    // store; just the background music reads its own key.
    const std::vector<std::pair<AudioType, float>> volumes = {
        {AudioType::Global, 75.0f},
        {AudioType::BackgroundMusic, 30.0f},
        {AudioType::SoundEffect, 75.0f},
        {AudioType::Announcement, 75.0f},
    };
    for (const auto& [type, volume] : volumes) {
        // The enum is cast because the trace message has to be something that can be streamed.
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(hub.GetVolume(type), volume);
    }
}

}  // namespace
}  // namespace Game::Startup
