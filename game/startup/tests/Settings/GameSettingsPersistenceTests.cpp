/*
 * Runs the settings program twice on one preferences file and checks what the second run still
 * knows. The file appears when the first program quits, not when a setter is called. Both runs
 * start from the same config, so a difference in the second can only come from the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "game/startup/api/testing/SettingsProgram.h"

namespace Game::Startup {
namespace {

using Platform::Async::Task;
using Testing::SettingsProgram;

// A folder of its own per test run, removed afterwards.
class GameSettingsPersistence : public ::testing::Test {
protected:
    // The process id keeps test programs that run at the same time apart, and the test's name does
    // the same for tests within one process.
    GameSettingsPersistence()
        : _folder(std::filesystem::temp_directory_path() /
                  ("korvo-settings-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(_folder);
    }
    ~GameSettingsPersistence() override {
        // The overload with an error code does not throw; an exception leaving a destructor would
        // end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    std::filesystem::path PreferencesPath() const { return _folder / "playerprefs.json"; }

private:
    std::filesystem::path _folder;
};

TEST_F(GameSettingsPersistence, OnlyTheVolumesSurviveARestartOfTheProgram) {
    {
        // The inner scope destroys the first program before the second opens the same file.
        SettingsProgram first(Testing::DistinctConfig(), PreferencesPath());
        Task<void> music = first.Hub().SetMusicVolume(35);
        Task<void> sfx = first.Hub().SetSFXVolume(80);
        Task<void> testing = first.Hub().SetTestingModeAsync(true);
        Task<void> range = first.Hub().SetTotalGradeRange({0, 9});
        // The hub leaves saving to the platform.
        EXPECT_FALSE(std::filesystem::exists(PreferencesPath()));
        first.Quit();
    }
    ASSERT_TRUE(std::filesystem::exists(PreferencesPath()));

    SettingsProgram second(Testing::DistinctConfig(), PreferencesPath());
    EXPECT_EQ(second.Hub().MusicVolume(), 35);
    EXPECT_EQ(second.Hub().SfxVolume(), 80);
    // The same stored volume read by audio type, as a float and still on the scale of 35, not
    // 0.35.
    EXPECT_EQ(second.Hub().GetVolume(AudioType::BackgroundMusic), 35.0f);
    // Both were changed in the first run, to true and {0, 9}, and are back at their starting
    // values.
    EXPECT_FALSE(second.Hub().TestingMode());
    EXPECT_EQ(second.Hub().TotalGradeRange(), (GradeRange{0, 0}));
}

}  // namespace
}  // namespace Game::Startup
