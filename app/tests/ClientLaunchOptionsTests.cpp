#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/ClientLaunchOptions.h"
#include "app/GameProgram.h"

namespace Runtime::App {
namespace {

TEST(ClientLaunchOptionsTest, AProfileGetsAFolderOfItsOwnAndBadOptionsAreRefused) {
    const auto options = ClientLaunchOptions::Parse({"korvo", "--headless", "--profile", "ada-2_b"});
    EXPECT_TRUE(options.Headless);
    EXPECT_EQ(options.DataDirectory("/data"), std::filesystem::path("/data/profiles/ada-2_b"));
    EXPECT_EQ(ClientLaunchOptions::Parse({"korvo"}).DataDirectory("/data"), std::filesystem::path("/data"));

    struct Case {
        std::vector<std::string> Arguments;
        const char* Error;
    };
    const Case refused[] = {
        {{"korvo", "--profile"}, "needs a profile name"},
        {{"korvo", "--profile", ""}, "may hold only"},
        {{"korvo", "--profile", ".."}, "may hold only"},
        {{"korvo", "--profile", "a/b"}, "may hold only"},
        {{"korvo", "--profile", std::string(65, 'a')}, "may hold only"},
        {{"korvo", "--headless", "-batchmode"}, "not both"},
    };
    for (const Case& c : refused) {
        try {
            ClientLaunchOptions::Parse(c.Arguments);
            ADD_FAILURE() << c.Arguments.back() << ": taken";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.Error), std::string::npos) << error.what();
        }
    }
}

// A headless player is a player even where there is no display to draw on.
TEST(ClientLaunchOptionsTest, AHeadlessStartIsNeverTheServer) {
    EXPECT_FALSE(GameProgram::IsBatchMode({"korvo", "--headless"}));
    EXPECT_TRUE(GameProgram::IsBatchMode({"korvo", "-batchmode"}));
}

}  // namespace
}  // namespace Runtime::App
