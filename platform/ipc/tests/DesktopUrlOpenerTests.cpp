/*
 * Runs the URL opener against a real program, a small shell script that records its arguments in a
 * file beside itself. The fixture writes the script into a fresh folder; a test opens a link,
 * waits for the started process and then reads the record. No record at all proves that nothing
 * was started.
 */
#include <sys/stat.h>
#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "IpcTestDirectory.h"
#include "Platform/Ipc/DesktopUrlOpener.h"

namespace Platform::Ipc {
namespace {

using ::testing::HasSubstr;

// An opener program that writes how many arguments it got, then each one in brackets.
class OpenerScript : public ::testing::Test {
protected:
    void SetUp() override {
        script = directory.Path() / "opener";
        output = directory.Path() / "opener.out";
        // The temporary stream closes at the end of this statement. A script still open for
        // writing could fail to start with "text file busy".
        std::ofstream(script) << "#!/bin/sh\n"
                                 "out=\"$(dirname \"$0\")/opener.out\"\n"
                                 "printf '%s\\n' \"$#\" > \"$out\"\n"
                                 "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"$out\"; done\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    std::string Output() const {
        std::ifstream in(output);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    Testing::IpcTestDirectory directory;
    std::filesystem::path script;
    std::filesystem::path output;
};

// Reaps the opener, which must be a child of this process, and makes sure its output is complete
// before it is read. Call it through ASSERT_NO_FATAL_FAILURE, since an ASSERT here returns only
// from this function.
void WaitForExit(int pid) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(OpenerScript, TheLinkIsTheOpenersOneArgumentAndNoShellReadsIt) {
    DesktopUrlOpener opener({script.string()});
    const std::string url = "https://example.test/a b?x=1&y=$(touch pwned);z=`touch pwned2`|cat";
    const UrlOpenResult result = opener.Open(url);
    ASSERT_TRUE(result.Success) << result.Error;
    ASSERT_GT(result.ProcessId, 0);
    ASSERT_NO_FATAL_FAILURE(WaitForExit(result.ProcessId));

    // The leading 1 is the argument count: a shell would have split the link at its space,
    // ampersand and semicolon.
    EXPECT_EQ(Output(), "1\n[" + url + "]\n");
    // A relative touch would land in the opener's working directory, so both likely places are
    // checked.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(directory.Path() / "pwned"));
}

TEST_F(OpenerScript, AnEmptyLinkOrOneThatReadsAsAnOptionStartsNothing) {
    DesktopUrlOpener opener({script.string()});
    for (const std::string url : {"", "-flag", "--help"}) {
        SCOPED_TRACE(url);
        const UrlOpenResult result = opener.Open(url);
        EXPECT_FALSE(result.Success);
        EXPECT_FALSE(result.Error.empty());
        EXPECT_EQ(result.ProcessId, 0);
    }
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(OpenerScript, AnOpenerThatCannotStartIsAFailureNamingIt) {
    DesktopUrlOpener opener({(directory.Path() / "no-such-opener").string()});
    const UrlOpenResult result = opener.Open("https://example.test/");
    EXPECT_FALSE(result.Success);
    EXPECT_THAT(result.Error, HasSubstr("no-such-opener"));
}

}  // namespace
}  // namespace Platform::Ipc
