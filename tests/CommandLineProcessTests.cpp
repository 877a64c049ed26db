/*
 * Runs the built program as a child process and checks its help text and its refusals of bad
 * command lines. Each test goes through Run, which starts the program with a data folder that does
 * not exist yet and waits for its end; the tests then compare the exit status, both output streams
 * and the disk.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/ClientLaunchOptions.h"
#include "tests/ChildProcess.h"
#include "tests/TempDirectory.h"

namespace App::Testing {
namespace {

// A guard against a hung child only: each of these runs ends before anything starts.
constexpr std::chrono::seconds Guard{60};

// /proc/self/exe resolves to the running test binary, so the program is looked for in the same
// folder, whatever the working directory is.
std::filesystem::path ProgramPath() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "korvo"; }

// The program's command line as a person meets it: what it prints, how it ends, and that
// a refused start starts nothing (its data folder is never made).
class CommandLineProcess : public ::testing::Test {
protected:
    // Starting a new run destroys the previous child and its collected output, so each run has to
    // be checked before the next one.
    ExitStatus Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "korvo");
        program.emplace(ProgramPath(), arguments,
                        ChildProcess::EnvironmentChanges{{"KORVO_DATA_DIR", DataFolder().string()},
                                                         {"KORVO_SENTRY_DSN", std::nullopt}});
        return program->WaitForExit(ChildProcess::Clock::now() + Guard);
    }
    std::filesystem::path DataFolder() const { return folder.Path() / "data"; }
    std::string Describe() const { return "stdout:\n" + program->Output() + "\nstderr:\n" + program->Errors(); }

    // Declared before `program`, so the child is gone before its folder is removed.
    TempDirectory folder;
    std::optional<ChildProcess> program;
};

TEST_F(CommandLineProcess, HelpListsEveryOptionAndEndsWithoutStartingAnything) {
    const ExitStatus status = Run({"--help"});
    ASSERT_TRUE(status.Exited) << Describe();
    EXPECT_EQ(status.Code, 0) << Describe();
    EXPECT_EQ(program->Output(), ClientLaunchOptions::HelpText("korvo"));
    for (const CommandLineOption& option : ClientLaunchOptions::Options()) {
        // The line break and indent in front tie the match to the start of a listed line, and the
        // space behind keeps a longer option with the same beginning from counting.
        EXPECT_NE(program->Output().find(std::string("\n  ") + option.Name + " "), std::string::npos) << option.Name;
    }
    EXPECT_EQ(program->Errors(), "");
    EXPECT_FALSE(std::filesystem::exists(DataFolder())) << "nothing started";
}

// Each refusal is one line on the error output, exit code 1, and nothing made on disk.
TEST_F(CommandLineProcess, ABadCommandLineEndsTheStartWithOneLineThatSaysWhy) {
    const auto missing = folder.Path() / "no-such-folder";
    const auto script = folder.Path() / "script.txt";
    // The first line is accepted and the second is not, so the expected message also proves that
    // lines are counted from 1.
    std::ofstream(script) << "1 walk 1 0 1\n2 fly\n";
    struct Case {
        std::vector<std::string> Arguments;
        std::string Line;
    };
    const Case cases[] = {
        {{"--bogus", "--headless"}, "korvo: unknown option --bogus (--help lists the options)"},
        {{"-batchmode", "-nographics"}, "korvo: unknown option -nographics (--help lists the options)"},
        {{"--screenshot", (missing / "x.png").string()},
         "korvo: --screenshot: cannot write " + (missing / "x.png").string() + ": the folder " + missing.string() +
             " does not exist"},
        {{"--ready-screenshot", folder.Path().string()},
         "korvo: --ready-screenshot: cannot write " + folder.Path().string() + ": it is a folder"},
        {{"--headless", "--script", script.string()},
         "korvo: --script: " + script.string() + ": line 2: unknown action \"fly\""},
    };
    for (const Case& c : cases) {
        // Names the case by its first argument when a check in the loop fails.
        SCOPED_TRACE(c.Arguments.front());
        const ExitStatus status = Run(c.Arguments);
        ASSERT_TRUE(status.Exited) << Describe();
        EXPECT_EQ(status.Code, 1) << Describe();
        EXPECT_EQ(program->Errors(), c.Line + "\n");
        EXPECT_EQ(program->Output(), "");
        // All cases share this folder, so one that made it would fail the later ones too.
        EXPECT_FALSE(std::filesystem::exists(DataFolder())) << "nothing started";
    }
    // Checked after the loop, so it covers every case.
    EXPECT_FALSE(std::filesystem::exists(missing)) << "the screenshot's folder is not made";
}

}  // namespace
}  // namespace App::Testing
