/*
 * Checks how the client's command line is read: which options are taken or refused and with what
 * words, what the help lists, and that testing a screenshot's target leaves the disk as it was.
 * Most tests call Parse directly and look at the options it returns or at the
 * std::invalid_argument it throws. The screenshot target tests share a fixture that runs each file
 * through both screenshot options and compares the folder's contents before and after.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ClientLaunchOptions.h"
#include "app/GameProgram.h"
#include "tests/TempDirectory.h"

namespace App {
namespace {

TEST(ClientLaunchOptionsTest, AProfileGetsAFolderOfItsOwnAndBadOptionsAreRefused) {
    const auto options = ClientLaunchOptions::Parse({"korvo", "--headless", "--profile", "ada-2_b"});
    EXPECT_TRUE(options.Headless);
    // The name mixes letters, a digit, a dash and an underscore, all of which are allowed; without
    // a profile the base folder is used as it is.
    EXPECT_EQ(options.DataDirectory("/data"), std::filesystem::path("/data/profiles/ada-2_b"));
    EXPECT_EQ(ClientLaunchOptions::Parse({"korvo"}).DataDirectory("/data"), std::filesystem::path("/data"));

    struct Case {
        std::vector<std::string> Arguments;
        const char* Error;
    };
    // Each row pairs a command line with a part of the error it must give. Some rows pin down
    // order and limits: a word that looks like an option is not taken as the value of "--profile",
    // "--screenshot" or "--audio"; 99999999999 does not fit a 32-bit int; names are
    // case-sensitive; and "--bogus" before "--help" is still an error.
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
        {{"korvo", "--profile", "--headless"}, "needs a profile name"},
        {{"korvo", "--bogus"}, "unknown option --bogus (--help lists the options)"},
        {{"korvo", "--headless", "--Headless"}, "unknown option --Headless"},
        {{"korvo", "-bogus"}, "unknown option -bogus"},
        {{"korvo", "-"}, "unknown option -"},
        {{"korvo", "--profile=ada"}, "--profile takes its value as the next argument"},
        {{"korvo", "-userName"}, "-userName needs its NAME"},
        {{"korvo", "-userName", "ada", "-password"}, "-password needs its PASSWORD"},
        {{"korvo", "-passwordFile"}, "-passwordFile needs its FILE"},
        {{"korvo", "--bogus", "--help"}, "unknown option --bogus"},
        {{"korvo", "--audio"}, "--audio needs its output"},
        {{"korvo", "--audio", "--headless"}, "--audio needs its output"},
        {{"korvo", "--audio", "speakers"}, "--audio: Audio output \"speakers\" is none of"},
        {{"korvo", "--audio", "wav:"}, "is none of"},
        {{"korvo", "--audio", "none:x"}, "is none of"},
        {{"korvo", "--audio", "wav:/no/such/folder/run.wav"}, "--audio: cannot write /no/such/folder/run.wav"},
    };
    for (const Case& c : refused) {
        try {
            ClientLaunchOptions::Parse(c.Arguments);
            // Reached only when Parse did not throw. It records the failure and lets the loop go
            // on, so one run shows every row that is wrongly taken.
            ADD_FAILURE() << c.Error << ": taken";
        } catch (const std::invalid_argument& error) {
            // A substring is looked for, so the rest of the message may be reworded without
            // touching the table.
            EXPECT_NE(std::string(error.what()).find(c.Error), std::string::npos) << error.what();
        }
    }
}

// "--screenshot" alone writes the first frame; each option keeps its own file.
TEST(ClientLaunchOptionsTest, ScreenshotOptionsKeepTheirFilesAndFrame) {
    const auto first = ClientLaunchOptions::Parse({"korvo", "--screenshot", "first.png"});
    EXPECT_EQ(first.Screenshot, std::filesystem::path("first.png"));
    // The frame counter of GameScreenshots is raised before it is compared, so 1 means the first
    // frame drawn.
    EXPECT_EQ(first.Frames, 1);
    EXPECT_FALSE(first.ReadyScreenshot);

    // The order is mixed on purpose: "--frames" belongs to "--screenshot" even when it comes
    // first, and the ready screenshot keeps its own file.
    const auto both = ClientLaunchOptions::Parse(
        {"korvo", "--ready-screenshot", "hud.png", "--frames", "20", "--screenshot", "loading.png"});
    EXPECT_EQ(both.Screenshot, std::filesystem::path("loading.png"));
    EXPECT_EQ(both.Frames, 20);
    EXPECT_EQ(both.ReadyScreenshot, std::filesystem::path("hud.png"));

    // A frame count without a file is valid: the run then ends after 7 frames and writes no
    // picture. With neither option the count stays 0, which does not end the run.
    const auto framesOnly = ClientLaunchOptions::Parse({"korvo", "--frames", "7"});
    EXPECT_EQ(framesOnly.Frames, 7);
    EXPECT_FALSE(framesOnly.Screenshot);
    EXPECT_EQ(ClientLaunchOptions::Parse({"korvo"}).Frames, 0);
}

// "--audio" picks the engine's output: a named device, silence, or the heard mix written
// to a wave file (kept there only, not in memory).
TEST(ClientLaunchOptionsTest, TheAudioOptionPicksTheOutput) {
    EXPECT_FALSE(ClientLaunchOptions::Parse({"korvo"}).AudioOutput) << "the engine's own choice";
    const Testing::TempDirectory folder;
    // The folder is new and empty, so if this file exists after the parse, the parse itself left
    // it there.
    const std::filesystem::path wave = folder.Path() / "run.wav";
    const auto written = ClientLaunchOptions::Parse({"korvo", "--audio", "wav:" + wave.string()}).AudioOutput;
    // ASSERT rather than EXPECT, because the lines below dereference the optional.
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Output, Platform::Audio::AudioOutputKind::Loopback);
    EXPECT_EQ(written->WaveFile, wave);
    EXPECT_FALSE(written->KeepRendered);
    EXPECT_FALSE(std::filesystem::exists(wave)) << "the check leaves no file behind";
    const auto silent = ClientLaunchOptions::Parse({"korvo", "--audio", "none"}).AudioOutput;
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->Output, Platform::Audio::AudioOutputKind::None);
    const auto named = ClientLaunchOptions::Parse({"korvo", "--audio", "device:USB Headset"}).AudioOutput;
    ASSERT_TRUE(named);
    EXPECT_EQ(named->Output, Platform::Audio::AudioOutputKind::Device);
    EXPECT_EQ(named->DeviceName, "USB Headset");
}

// A value glued on with "=" may be a secret: the error names the option only.
TEST(ClientLaunchOptionsTest, AnUnknownOptionsErrorShowsNoValueGluedToIt) {
    try {
        ClientLaunchOptions::Parse({"korvo", "--passwd=hunter2-secret"});
        ADD_FAILURE() << "taken";
    } catch (const std::invalid_argument& error) {
        // The whole text is compared, not a part of it, so any piece of the value that slipped
        // into the message would fail the test.
        EXPECT_EQ(std::string(error.what()), "unknown option --passwd (--help lists the options)");
    }
}

// The engine-style options' values are whatever follows them (a password may begin with
// a dash); arguments that are no options (the desktop's links) are left alone.
TEST(ClientLaunchOptionsTest, TheProgramsOtherOptionsAndItsLinksAreTaken) {
    // In the first row "-password" takes the next word although it starts with dashes. In the
    // second "-passwordFile" takes "-odd-name" and nothing more, so "--headless" after it is still
    // read as an option. The third holds only plain arguments.
    const std::vector<std::vector<std::string>> taken = {
        {"korvo", "-batchmode", "-userName", "server@example.org", "-password", "--starts-like-an-option"},
        {"korvo", "-passwordFile", "-odd-name", "--headless"},
        {"korvo", "brightmantle://auth/signin/?code=1", "another-argument"},
    };
    for (const auto& arguments : taken) {
        EXPECT_NO_THROW(ClientLaunchOptions::Parse(arguments)) << arguments.back();
    }
    // Shows that the value was consumed as exactly one word: had "-passwordFile" swallowed more,
    // this flag would be lost.
    EXPECT_TRUE(ClientLaunchOptions::Parse(taken[1]).Headless);
}

TEST(ClientLaunchOptionsTest, HelpEndsTheReadingAndListsEveryOptionOnALineOfItsOwn) {
    EXPECT_TRUE(ClientLaunchOptions::Parse({"korvo", "--help"}).Help);
    // Reading stops at "--help", so the unknown option after it is never looked at; put before it,
    // the same option is refused.
    EXPECT_TRUE(ClientLaunchOptions::Parse({"korvo", "--headless", "--help", "--bogus"}).Help);
    EXPECT_FALSE(ClientLaunchOptions::Parse({"korvo", "--headless"}).Help);

    const std::string text = ClientLaunchOptions::HelpText("korvo");
    // With a start position of 0, rfind can match only at the very beginning: it gives 0 for a
    // match there and npos otherwise.
    EXPECT_EQ(text.rfind("Usage: korvo ", 0), 0u) << text;
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    // Every option the program reads, each once, at the start of its own line.
    const char* const everyOption[] = {"--help",         "-batchmode",   "--headless",         "--profile",
                                       "--screenshot",   "--frames",     "--ready-screenshot", "--audio",
                                       "-userName",      "-password",    "-passwordFile",      "-dedicatedServer",
                                       "-serverHosting", "-matchmaking", "-sessionName",       "-maxPlayers",
                                       "-region",        "-envName"};
    // And the one of a test build (the release program lacks it).
    const char* const testBuildOptions[] = {"--script"};
    std::vector<const char*> listed(std::begin(everyOption), std::end(everyOption));
    listed.insert(listed.end(), std::begin(testBuildOptions), std::end(testBuildOptions));
    for (const char* option : listed) {
        // The space at the end keeps one name from matching a longer one: the start made for
        // "-password" does not fit the line of "-passwordFile".
        const std::string start = std::string("  ") + option + " ";
        const auto count = std::count_if(lines.begin(), lines.end(),
                                         [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
        EXPECT_EQ(count, 1) << option << " in:\n" << text;
    }
    // Catches the other direction: an option added to the program but not to the lists above makes
    // the sizes differ.
    EXPECT_EQ(ClientLaunchOptions::Options().size(), listed.size());
    // Each listed option is one the parser takes (with its value when it has one).
    const Testing::TempDirectory folder;
    // The parser checks the script's file, so "--script" needs a real one with a valid action. The
    // temporary stream closes at the end of its statement, so the line is on disk before it is
    // read.
    const std::string script = (folder.Path() / "quit.txt").string();
    std::ofstream(script) << "1 quit\n";
    for (const CommandLineOption& option : ClientLaunchOptions::Options()) {
        std::vector<std::string> arguments = {"korvo", option.Name};
        const std::string name = option.Name;
        // An option whose value text is empty is a plain flag and gets no second argument.
        if (*option.Value) {
            // Only these three options check what their value says here; the others take any
            // ordinary word.
            arguments.push_back(name == "--frames"   ? "2"
                                : name == "--audio"  ? "none"
                                : name == "--script" ? script
                                                     : "value-1");
        }
        EXPECT_NO_THROW(ClientLaunchOptions::Parse(arguments)) << option.Name;
    }
}

// A folder for the screenshot checks, and a file in it that must survive them.
class ScreenshotTargetTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, and each has a folder of its own, so no test sees what
    // another one left.
    void SetUp() override { std::ofstream(folder.Path() / "kept.png") << "earlier picture"; }

    // The reason both screenshot options are refused with for the file; empty when taken.
    static std::string RefusalOf(const std::filesystem::path& file) {
        // One entry for each option, added empty before the parse, so an option that is taken
        // leaves its entry empty.
        std::vector<std::string> reasons;
        for (const std::string option :
             {ClientLaunchOptions::ScreenshotOption, ClientLaunchOptions::ReadyScreenshotOption}) {
            reasons.emplace_back();
            try {
                ClientLaunchOptions::Parse({"korvo", option, file.string()});
            } catch (const std::invalid_argument& error) {
                const std::string what = error.what();
                const std::string start = option + ": cannot write " + file.string() + ": ";
                EXPECT_EQ(what.rfind(start, 0), 0u) << what;
                EXPECT_EQ(what.find('\n'), std::string::npos) << "one line";
                // The checks above do not stop the test, so a message shorter than the expected
                // start can get here; the min keeps substr from throwing out_of_range on it.
                reasons.back() = what.substr(std::min(start.size(), what.size()));
            }
        }
        // Both options must give the same answer, which is why returning the first speaks for
        // both.
        EXPECT_EQ(reasons[0], reasons[1]) << file;
        return reasons[0];
    }
    // Lists everything below the folder by relative path. The order a directory is walked in is
    // unspecified, so the names are sorted to make two listings comparable. Only names are
    // compared; a file whose text changed would not show here.
    std::vector<std::filesystem::path> Contents() const {
        std::vector<std::filesystem::path> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            names.push_back(entry.path().lexically_relative(folder.Path()));
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    Testing::TempDirectory folder;
};

// A folder the system refuses to create files in, for this user: a folder without write
// permission, or, for root (which permissions do not stop), the kernel's own.
std::filesystem::path NotWritableFolder(const std::filesystem::path& under) {
    if (::geteuid() == 0) return "/sys";
    const auto folder = under / "read-only";
    std::filesystem::create_directory(folder);
    // Read and execute let the owner list and enter the folder, but without write no file can be
    // created in it.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    return folder;
}

TEST_F(ScreenshotTargetTest, AFileThatCannotBeWrittenIsRefusedWithItsReasonAndNothingIsMade) {
    std::ofstream(folder.Path() / "a-file") << "not a folder";
    struct Case {
        std::filesystem::path File;
        std::string Reason;
    };
    // Covers a folder that does not exist, a parent that is a plain file, and a target that is
    // itself a folder. For the missing one the reason names the file's direct parent,
    // "missing/deeper", not the first part that is absent.
    const Case cases[] = {
        {folder.Path() / "missing" / "deeper" / "x.png",
         "the folder " + (folder.Path() / "missing" / "deeper").string() + " does not exist"},
        {folder.Path() / "a-file" / "x.png", (folder.Path() / "a-file").string() + " is not a folder"},
        {folder.Path(), "it is a folder"},
    };
    // Taken after "a-file" was made, so that the comparison sees only what the checks do.
    const auto before = Contents();
    for (const Case& c : cases) EXPECT_EQ(RefusalOf(c.File), c.Reason) << c.File;
    EXPECT_EQ(Contents(), before) << "no folder or file was made";

    // Has to come after the comparison above, since for an ordinary user this makes a folder
    // itself.
    const auto locked = NotWritableFolder(folder.Path());
    // The expected text is asked of the system rather than written out, because its wording
    // differs between C libraries.
    EXPECT_EQ(RefusalOf(locked / "x.png"), std::strerror(EACCES)) << locked;
    EXPECT_FALSE(std::filesystem::exists(locked / "x.png"));
    // The owner gets the rights back once the checks are over.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

TEST_F(ScreenshotTargetTest, AWritableFileIsTakenAndTheCheckLeavesNothingBehind) {
    const auto before = Contents();
    EXPECT_EQ(RefusalOf(folder.Path() / "new.png"), "");
    EXPECT_EQ(RefusalOf(folder.Path() / "kept.png"), "") << "an existing picture is written over";
    EXPECT_EQ(Contents(), before) << "the check made no file";
    // Contents compares names only, so the text is read back too: a check that opened the file for
    // writing and truncated it would leave the name but lose the text.
    std::ifstream kept(folder.Path() / "kept.png");
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "earlier picture") << "the check changed nothing in a file that is there";
}

// A headless player is a player even where there is no display to draw on.
TEST(ClientLaunchOptionsTest, AHeadlessStartIsNeverTheServer) {
    // Only the answer for "--headless" must not depend on a display; "-batchmode" asks for batch
    // mode outright.
    EXPECT_FALSE(GameProgram::IsBatchMode({"korvo", "--headless"}));
    EXPECT_TRUE(GameProgram::IsBatchMode({"korvo", "-batchmode"}));
}

}  // namespace
}  // namespace App
