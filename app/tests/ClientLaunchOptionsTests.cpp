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
        {{"korvo", "--screenshot"}, "--screenshot needs the file"},
        {{"korvo", "--screenshot", "--frames", "2"}, "--screenshot needs the file"},
        {{"korvo", "--ready-screenshot", ""}, "--ready-screenshot needs the file"},
        {{"korvo", "--frames"}, "--frames needs a positive whole number"},
        {{"korvo", "--frames", "0"}, "not 0"},
        {{"korvo", "--frames", "-3"}, "not -3"},
        {{"korvo", "--frames", "3x"}, "not 3x"},
        {{"korvo", "--frames", "99999999999"}, "not 99999999999"},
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

// "--screenshot" alone writes the first frame; each option keeps its own file.
TEST(ClientLaunchOptionsTest, ScreenshotOptionsKeepTheirFilesAndFrame) {
    const auto first = ClientLaunchOptions::Parse({"korvo", "--screenshot", "first.png"});
    EXPECT_EQ(first.Screenshot, std::filesystem::path("first.png"));
    EXPECT_EQ(first.Frames, 1);
    EXPECT_FALSE(first.ReadyScreenshot);

    const auto both = ClientLaunchOptions::Parse(
        {"korvo", "--ready-screenshot", "hud.png", "--frames", "20", "--screenshot", "loading.png"});
    EXPECT_EQ(both.Screenshot, std::filesystem::path("loading.png"));
    EXPECT_EQ(both.Frames, 20);
    EXPECT_EQ(both.ReadyScreenshot, std::filesystem::path("hud.png"));

    const auto framesOnly = ClientLaunchOptions::Parse({"korvo", "--frames", "7"});
    EXPECT_EQ(framesOnly.Frames, 7);
    EXPECT_FALSE(framesOnly.Screenshot);
    EXPECT_EQ(ClientLaunchOptions::Parse({"korvo"}).Frames, 0);
}

// A headless player is a player even where there is no display to draw on.
TEST(ClientLaunchOptionsTest, AHeadlessStartIsNeverTheServer) {
    EXPECT_FALSE(GameProgram::IsBatchMode({"korvo", "--headless"}));
    EXPECT_TRUE(GameProgram::IsBatchMode({"korvo", "-batchmode"}));
}

}  // namespace
}  // namespace Runtime::App
