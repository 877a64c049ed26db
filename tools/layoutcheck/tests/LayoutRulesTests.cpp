#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "tools/layoutcheck/LayoutRules.h"
#include "tools/standin/testing/ScratchDirectory.h"

namespace Tools::LayoutCheck {
namespace {

namespace fs = std::filesystem;

// The files every arrow below points at: one of each place of the layout.
const std::vector<std::string> kTargets = {
    "platform/async/Task.h",
    "platform/testing/FakeClock.h",
    "platform/async/testing/ManualScheduler.h",
    "platform/async/tests/AsyncFixture.h",
    "base/text/Format.h",
    "base/text/tests/FormatFixture.h",
    "game/auth/api/IAuth.h",
    "game/auth/api/testing/FakeAuth.h",
    "game/auth/SignIn.h",
    "game/auth/tests/AuthFixture.h",
    "game/shop/api/IShop.h",
    "game/shop/api/testing/FakeShop.h",
    "game/shop/Shop.h",
    "game/shop/tests/ShopFixture.h",
    "app/Scenes.h",
    "app/tests/AppFixture.h",
    "tools/standin/Server.h",
    "tests/Program.h",
};

struct Arrow {
    std::string from;
    std::string include;
    bool allowed;
};

// Each rule with the arrows it lets through and a sample of those it stops.
const std::vector<Arrow> kArrows = {
    // platform includes only platform, test code included
    {"platform/async/Task.cpp", "platform/async/Task.h", true},
    {"platform/async/Task.cpp", "platform/testing/FakeClock.h", true},
    {"platform/async/Task.cpp", "base/text/Format.h", false},
    {"platform/async/Task.cpp", "game/auth/api/IAuth.h", false},
    {"platform/async/Task.cpp", "tools/standin/Server.h", false},
    {"platform/async/tests/TaskTests.cpp", "platform/async/tests/AsyncFixture.h", true},
    {"platform/async/tests/TaskTests.cpp", "tests/Program.h", false},
    // a layer's benchmarks are its test code: they may run against the stand-in
    {"platform/async/benchmarks/TaskBenchmarks.cpp", "tools/standin/Server.h", true},
    {"platform/async/benchmarks/TaskBenchmarks.cpp", "game/auth/api/IAuth.h", false},
    // base: base and platform; platform's test code only from base's tests
    {"base/text/Format.cpp", "base/text/Format.h", true},
    {"base/text/Format.cpp", "platform/async/Task.h", true},
    {"base/text/Format.cpp", "platform/testing/FakeClock.h", false},
    {"base/text/Format.cpp", "platform/async/testing/ManualScheduler.h", false},
    {"base/text/Format.cpp", "platform/async/tests/AsyncFixture.h", false},
    {"base/text/Format.cpp", "game/auth/api/IAuth.h", false},
    {"base/text/Format.cpp", "tools/standin/Server.h", false},
    {"base/text/tests/FormatTests.cpp", "platform/testing/FakeClock.h", true},
    {"base/text/tests/FormatTests.cpp", "base/text/tests/FormatFixture.h", true},
    {"base/text/tests/FormatTests.cpp", "game/auth/api/IAuth.h", false},
    {"base/text/tests/FormatTests.cpp", "tests/Program.h", false},
    // an api: platform, base and the areas' api, without test code
    {"game/shop/api/IShop.h", "platform/async/Task.h", true},
    {"game/shop/api/IShop.h", "base/text/Format.h", true},
    {"game/shop/api/IShop.h", "game/auth/api/IAuth.h", true},
    {"game/shop/api/IShop.h", "platform/testing/FakeClock.h", false},
    {"game/shop/api/IShop.h", "game/auth/api/testing/FakeAuth.h", false},
    {"game/shop/api/IShop.h", "game/auth/SignIn.h", false},
    {"game/shop/api/IShop.h", "game/shop/Shop.h", false},
    {"game/shop/api/IShop.h", "game/shop/tests/ShopFixture.h", false},
    {"game/shop/api/IShop.h", "app/Scenes.h", false},
    {"game/shop/api/IShop.h", "tools/standin/Server.h", false},
    // an api/testing: as an api, test code of platform and of the api included
    {"game/shop/api/testing/FakeShop.h", "platform/testing/FakeClock.h", true},
    {"game/shop/api/testing/FakeShop.h", "platform/async/testing/ManualScheduler.h", true},
    {"game/shop/api/testing/FakeShop.h", "base/text/Format.h", true},
    {"game/shop/api/testing/FakeShop.h", "game/shop/api/IShop.h", true},
    {"game/shop/api/testing/FakeShop.h", "game/auth/api/testing/FakeAuth.h", true},
    {"game/shop/api/testing/FakeShop.h", "game/shop/Shop.h", false},
    {"game/shop/api/testing/FakeShop.h", "game/auth/SignIn.h", false},
    {"game/shop/api/testing/FakeShop.h", "game/shop/tests/ShopFixture.h", false},
    {"game/shop/api/testing/FakeShop.h", "tests/Program.h", false},
    // an implementation: platform, base, the areas' api and its own area, no test code
    {"game/shop/Shop.cpp", "game/shop/Shop.h", true},
    {"game/shop/Shop.cpp", "game/shop/api/IShop.h", true},
    {"game/shop/Shop.cpp", "game/auth/api/IAuth.h", true},
    {"game/shop/Shop.cpp", "platform/async/Task.h", true},
    {"game/shop/Shop.cpp", "base/text/Format.h", true},
    {"game/shop/content/ShopContent.cpp", "game/shop/Shop.h", true},
    {"game/shop/Shop.cpp", "game/auth/SignIn.h", false},
    {"game/shop/Shop.cpp", "game/shop/api/testing/FakeShop.h", false},
    {"game/shop/Shop.cpp", "game/auth/api/testing/FakeAuth.h", false},
    {"game/shop/Shop.cpp", "game/shop/tests/ShopFixture.h", false},
    {"game/shop/Shop.cpp", "platform/testing/FakeClock.h", false},
    {"game/shop/Shop.cpp", "platform/async/tests/AsyncFixture.h", false},
    {"game/shop/Shop.cpp", "app/Scenes.h", false},
    {"game/shop/Shop.cpp", "tests/Program.h", false},
    {"game/shop/Shop.cpp", "tools/standin/Server.h", false},
    {"game/shop/Shop.cpp", "game/shop/../auth/SignIn.h", false},
    // an area's tests: everything of their own area, any api and its fakes, the program's
    // test helpers; nothing of another area's implementation or tests
    {"game/shop/tests/ShopTests.cpp", "platform/testing/FakeClock.h", true},
    {"game/shop/tests/ShopTests.cpp", "base/text/Format.h", true},
    {"game/shop/tests/ShopTests.cpp", "game/auth/api/IAuth.h", true},
    {"game/shop/tests/ShopTests.cpp", "game/auth/api/testing/FakeAuth.h", true},
    {"game/shop/tests/ShopTests.cpp", "game/shop/api/testing/FakeShop.h", true},
    {"game/shop/tests/ShopTests.cpp", "game/shop/Shop.h", true},
    {"game/shop/tests/ShopTests.cpp", "game/shop/tests/ShopFixture.h", true},
    {"game/shop/tests/ShopTests.cpp", "tests/Program.h", true},
    {"game/shop/tests/ShopTests.cpp", "game/auth/SignIn.h", false},
    {"game/shop/tests/ShopTests.cpp", "game/auth/tests/AuthFixture.h", false},
    {"game/shop/tests/ShopTests.cpp", "app/Scenes.h", false},
    {"game/shop/tests/ShopTests.cpp", "tools/standin/Server.h", false},
    // tools: platform, base and tools
    {"tools/standin/Server.cpp", "tools/standin/Server.h", true},
    {"tools/standin/Server.cpp", "platform/async/Task.h", true},
    {"tools/standin/Server.cpp", "platform/testing/FakeClock.h", true},
    {"tools/standin/Server.cpp", "base/text/Format.h", true},
    {"tools/standin/Server.cpp", "game/auth/api/IAuth.h", false},
    {"tools/standin/Server.cpp", "app/Scenes.h", false},
    {"tools/standin/Server.cpp", "tests/Program.h", false},
    // app: anything but an area's tests; app/tests and tests: anything
    {"app/Main.cpp", "game/auth/SignIn.h", true},
    {"app/Main.cpp", "game/auth/api/testing/FakeAuth.h", true},
    {"app/Main.cpp", "tools/standin/Server.h", true},
    {"app/Main.cpp", "tests/Program.h", true},
    {"app/Main.cpp", "game/auth/tests/AuthFixture.h", false},
    {"app/tests/AppTests.cpp", "game/auth/tests/AuthFixture.h", true},
    {"tests/ProgramTests.cpp", "game/shop/tests/ShopFixture.h", true},
    {"tests/ProgramTests.cpp", "app/tests/AppFixture.h", true},
    {"tests/ProgramTests.cpp", "game/auth/SignIn.h", true},
    // not the project's: other first folders, bare names and relative paths are not checked,
    // even when they name no file
    {"game/shop/Shop.cpp", "core/Missing.h", true},
    {"game/shop/Shop.cpp", "Shop.h", true},
    {"game/shop/Shop.cpp", "../auth/SignIn.h", true},
    // a path to no file is reported, whatever the arrow
    {"game/shop/Shop.cpp", "game/shop/Gone.h", false},
    {"game/shop/Shop.cpp", "game/auth/Gone.h", false},
    {"tests/ProgramTests.cpp", "platform/async/Gone.h", false},
};

// Files named like fakes, and whether they stand where fakes belong.
const std::vector<std::pair<std::string, bool>> kFakes = {
    // where fakes belong, or outside the game
    {"game/shop/api/testing/FakeShop.h", true},
    {"game/shop/api/testing/sub/FakeShopClock.h", true},
    {"platform/testing/FakeClock.h", true},
    {"tools/standin/FakeThing.h", true},
    // anywhere else in an area
    {"game/shop/FakeShopClock.h", false},
    {"game/shop/tests/FakeHelper.h", false},
    {"game/shop/api/FakeShopApi.h", false},
};

void Append(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::app) << text;
}

using Key = std::tuple<std::string, int, std::string>;  // file, line, include

std::vector<Key> Keys(const std::vector<LayoutViolation>& violations) {
    std::vector<Key> keys;
    for (const auto& v : violations) keys.emplace_back(v.file, v.line, v.include);
    return keys;
}

TEST(LayoutRules, ReportsExactlyTheForbiddenArrowsAndMisplacedFakes) {
    Standin::Testing::ScratchDirectory tree;
    for (const auto& target : kTargets) Append(tree.Path() / target, "#pragma once\n");
    std::map<std::string, int> lines;  // lines written so far, per file
    for (const auto& target : kTargets) lines[target] = 1;
    std::vector<Key> expected;
    for (const auto& arrow : kArrows) {
        Append(tree.Path() / arrow.from, "#include \"" + arrow.include + "\"\n");
        const int line = ++lines[arrow.from];
        if (!arrow.allowed) expected.emplace_back(arrow.from, line, arrow.include);
    }
    for (const auto& [file, allowed] : kFakes) {
        Append(tree.Path() / file, "#pragma once\n");
        if (!allowed) expected.emplace_back(file, 0, "");
    }
    std::sort(expected.begin(), expected.end());

    // Listed as what was reported but allowed and what was forbidden but let through, so a
    // failure names the arrows themselves.
    const std::vector<Key> reported = Keys(CheckLayout(tree.Path()));
    std::vector<Key> unexpected, missed;
    std::set_difference(reported.begin(), reported.end(), expected.begin(), expected.end(),
                        std::back_inserter(unexpected));
    std::set_difference(expected.begin(), expected.end(), reported.begin(), reported.end(), std::back_inserter(missed));
    EXPECT_EQ(unexpected, std::vector<Key>{});
    EXPECT_EQ(missed, std::vector<Key>{});
    // A root written with a trailing separator reports the same paths.
    EXPECT_EQ(Keys(CheckLayout(tree.Path() / "")), reported);
}

TEST(LayoutRules, NamesTheRuleOfEachKindOfViolation) {
    Standin::Testing::ScratchDirectory tree;
    Append(tree.Path() / "game/auth/SignIn.h", "#pragma once\n");
    Append(tree.Path() / "game/shop/FakeClock.h", "#pragma once\n");
    Append(tree.Path() / "game/shop/Shop.cpp",
           "#include \"game/auth/SignIn.h\"\n"
           "#include \"game/shop/Gone.h\"\n");
    Append(tree.Path() / "game/shop/api/IShop.h", "#include \"game/auth/SignIn.h\"\n");

    const std::vector<LayoutViolation> expected = {
        {"game/shop/FakeClock.h", 0, "", "fake outside api/testing"},
        {"game/shop/Shop.cpp", 1, "game/auth/SignIn.h",
         "game/shop's implementation may not include game/auth's implementation"},
        {"game/shop/Shop.cpp", 2, "game/shop/Gone.h", "no such file under the root"},
        {"game/shop/api/IShop.h", 1, "game/auth/SignIn.h", "game/shop/api may not include game/auth's implementation"},
    };
    EXPECT_EQ(CheckLayout(tree.Path()), expected);
}

TEST(LayoutRules, ScansOnlyTheProjectsSourceFiles) {
    Standin::Testing::ScratchDirectory tree;
    Append(tree.Path() / "game/auth/SignIn.h", "#pragma once\n");
    const std::string forbidden = "#include \"game/auth/SignIn.h\"\n";
    // Build output, hidden folders, other kinds of file and folders outside the layout.
    for (const std::string file :
         {"game/shop/build/Generated.cpp", "game/shop/build-debug/Generated.h", "build/game/shop/Shop.cpp",
          "game/shop/.cache/Shop.h", "game/shop/Notes.txt", "game/shop/Shop.cmake", "core/Shop.cpp", "content/Shop.h"})
        Append(tree.Path() / file, forbidden);
    // Every kind of source file is scanned.
    for (const std::string file : {"game/shop/A.h", "game/shop/B.hpp", "game/shop/C.cpp", "game/shop/D.inl"})
        Append(tree.Path() / file, forbidden);

    std::vector<std::string> files;
    for (const auto& violation : CheckLayout(tree.Path())) files.push_back(violation.file);
    EXPECT_EQ(files,
              (std::vector<std::string>{"game/shop/A.h", "game/shop/B.hpp", "game/shop/C.cpp", "game/shop/D.inl"}));
}

struct SourceCase {
    const char* name;
    std::string text;
    std::vector<int> reportedLines;  // the lines whose include of game/auth/SignIn.h counts
};

TEST(LayoutRules, FindsDirectivesOnlyOutsideCommentsAndLiterals) {
    const std::string inc = "#include \"game/auth/SignIn.h\"";
    const std::vector<SourceCase> cases = {
        {"plain", inc + "\n", {1}},
        {"spaced", "  #  include   \"game/auth/SignIn.h\"  // why\n", {1}},
        {"tab before", "\t#include\t\"game/auth/SignIn.h\"\n", {1}},
        {"after a closed comment", "/* a */ " + inc + "\n", {1}},
        {"line comment", "// " + inc + "\n", {}},
        {"block comment", "/*\n" + inc + "\n*/\n" + inc + "\n", {4}},
        {"block comment ending on the line", "/* a\n b */ " + inc + "\n", {2}},
        {"not first on its line", "int a; " + inc + "\n", {}},
        {"angle brackets", "#include <game/auth/SignIn.h>\n", {}},
        {"comment opener in a string", "const char* glob = \"src/*.cpp\";\n" + inc + "\n", {2}},
        {"escaped quote in a string", "const char* q = \"a\\\"/*\";\n" + inc + "\n", {2}},
        {"comment opener in a character", "char c = '/'; char d = '*';\n" + inc + "\n", {2}},
        {"raw string", "auto s = R\"x(\n" + inc + "\n)\" )x\";\n" + inc + "\n", {4}},
        {"raw string with a prefix", "auto s = u8R\"(\n" + inc + "\n)\";\n" + inc + "\n", {4}},
        {"identifier ending in R", "auto s = FOOR\"/*\";\n" + inc + "\n", {2}},
        {"digit separators", "int n = 1'000; /*\n*/ " + inc + "\n", {2}},
        {"crlf line ends", inc + "\r\n" + inc + "\r\n", {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Standin::Testing::ScratchDirectory tree;
        Append(tree.Path() / "game/auth/SignIn.h", "#pragma once\n");
        Append(tree.Path() / "game/shop/Shop.cpp", c.text);
        std::vector<int> lines;
        for (const auto& violation : CheckLayout(tree.Path())) lines.push_back(violation.line);
        EXPECT_EQ(lines, c.reportedLines);
    }
}

}  // namespace
}  // namespace Tools::LayoutCheck
