#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Clock.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "app/GameProgram.h"
#include "tests/SteppedProgramOptions.h"
#include "tests/TempDirectory.h"

namespace App {
namespace {

// One program at a time on a profile: a second start on a profile in use ends with the
// line naming it, before its engine reads anything there; once the first has gone, the
// profile takes the next start. Each kind of start names its profile its own way.
TEST(ProfileLockTest, ASecondStartOnAProfileInUseIsRefusedNamingIt) {
    struct Case {
        const char* Name;
        std::vector<std::string> Arguments;
        bool Server;
        const char* Profile;
        std::string Folder;  // under the data folder
    };
    const std::vector<Case> cases{
        {"a player's own profile",
         {"korvo", "--headless", "--profile", "ada"},
         false,
         "The profile ada",
         "profiles/ada"},
        {"a player's default profile", {"korvo", "--headless"}, false, "The default profile", ""},
        {"the server", {"korvo", "-batchmode"}, true, "The server's profile", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Platform::Testing::ScopedRecordingLogHandler console;
        Testing::TempDirectory data;
        Platform::Engine::SteppedClock clock;
        auto options = Testing::SteppedProgramOptions(c.Arguments, data.Path(), clock);
        options.BatchMode = c.Server;
        std::optional<GameProgram> first(std::in_place, options);
        try {
            GameProgram second(options);
            ADD_FAILURE() << "a second program started on the profile";
        } catch (const std::runtime_error& error) {
            const auto folder = c.Folder.empty() ? data.Path() : data.Path() / c.Folder;
            EXPECT_EQ(std::string(error.what()), std::string(c.Profile) +
                                                     " is in use by another program (its data folder " +
                                                     folder.string() + " is locked); end that one first");
        }
        first.reset();
        EXPECT_NO_THROW(GameProgram{options}) << "the profile is free again";
    }
}

}  // namespace
}  // namespace App
