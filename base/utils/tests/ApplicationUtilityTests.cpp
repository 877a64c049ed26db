/*
 * Exercises command line lookup in two ways: with arguments handed in directly, and with those of
 * a running engine. The handed-in list is static state that hides the engine's own until it is
 * reset, so the shared fixture resets it after every test. Two parameterized suites build on that
 * fixture to cover string and integer values.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/EngineOptions.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/utils/ApplicationUtility.h"

namespace Base::Utils {
namespace {

class ApplicationUtilityTest : public testing::Test {
protected:
    void Given(std::vector<std::string> arguments) {
        // The first argument of a real command line is the program name, so one is put in front. A
        // case with an empty list therefore still searches one element.
        arguments.insert(arguments.begin(), "korvo");
        ApplicationUtility::SetCommandLineArguments(std::move(arguments));
    }
    // The arguments outlive the fixture object, so without this reset a later test would read the
    // list given here.
    void TearDown() override { ApplicationUtility::ResetCommandLineArguments(); }
};

// Matching is case sensitive and includes the dash. The program name is an ordinary element of the
// list, so it is found too.
TEST_F(ApplicationUtilityTest, OptionNamesMatchExactly) {
    Given({"-multiplay", "-region", "eu"});
    EXPECT_TRUE(ApplicationUtility::HasCommandLineArgument("-multiplay"));
    EXPECT_FALSE(ApplicationUtility::HasCommandLineArgument("-Multiplay"));
    EXPECT_FALSE(ApplicationUtility::HasCommandLineArgument("multiplay"));
    EXPECT_TRUE(ApplicationUtility::HasCommandLineArgument("korvo"));
}

// A process that runs one program after another (the whole-program tests do): each reads
// its own engine's command line, not one kept from the program before.
TEST_F(ApplicationUtilityTest, EachEngineIsReadForItsOwnArguments) {
    auto started = [](std::vector<std::string> arguments) {
        Platform::Engine::EngineOptions options;
        options.CommandLine = std::move(arguments);
        return std::make_unique<Platform::Testing::SteppedEngine>(std::move(options));
    };
    std::optional<std::string> userName;
    {
        // The engine lives only as long as this block. Its end is what makes the next check run
        // with no engine, where a lookup finds nothing.
        const auto first = started({"korvo", "-batchmode"});
        EXPECT_FALSE(ApplicationUtility::TryGetCommandLineStringArgument("-userName", userName));
    }
    EXPECT_FALSE(ApplicationUtility::HasCommandLineArgument("-batchmode")) << "no engine runs";
    {
        const auto second = started({"korvo", "-batchmode", "-userName", "ada"});
        EXPECT_TRUE(ApplicationUtility::TryGetCommandLineStringArgument("-userName", userName));
        EXPECT_EQ(userName, "ada");
        // Given arguments stand in for the engine's until they are forgotten.
        Given({"-region", "eu"});
        EXPECT_FALSE(ApplicationUtility::HasCommandLineArgument("-userName"));
        ApplicationUtility::ResetCommandLineArguments();
        EXPECT_TRUE(ApplicationUtility::HasCommandLineArgument("-userName"));
    }
}

// Value is what the output must hold after the call, also when nothing is found.
struct StringCase {
    std::vector<std::string> Arguments;
    const char* Name;
    bool Found;
    std::optional<std::string> Value;
};

class StringArgumentTest : public ApplicationUtilityTest, public testing::WithParamInterface<StringCase> {};

TEST_P(StringArgumentTest, TakesTheArgumentAfterTheFirstMatch) {
    const StringCase& c = GetParam();
    Given(c.Arguments);
    // Starting from a non-empty value shows that a failed lookup clears the output instead of
    // leaving it as it was.
    std::optional<std::string> value = "stale";
    EXPECT_EQ(ApplicationUtility::TryGetCommandLineStringArgument(c.Name, value), c.Found);
    EXPECT_EQ(value, c.Value);
}

// The element after the name is taken as it stands, even if it looks like another option: "-region
// -multiplay" yields "-multiplay". An empty string counts as a value, but a name at the end of the
// list has none and is not found.
INSTANTIATE_TEST_SUITE_P(CommandLine, StringArgumentTest,
                         testing::Values(StringCase{{"-region"}, "-region", false, std::nullopt},
                                         StringCase{{"-region", "-multiplay"}, "-region", true, "-multiplay"},
                                         StringCase{{"-region", "eu", "-region", "us"}, "-region", true, "eu"},
                                         StringCase{{"-sessionName", ""}, "-sessionName", true, ""},
                                         StringCase{{"-envName", "prod"}, "-region", false, std::nullopt}));

struct NumericCase {
    std::vector<std::string> Arguments;
    bool Found;
    int Value;
};

class NumericArgumentTest : public ApplicationUtilityTest, public testing::WithParamInterface<NumericCase> {};

TEST_P(NumericArgumentTest, ParsesTheValueAsAnInteger) {
    const NumericCase& c = GetParam();
    Given(c.Arguments);
    // No case expects -7, so a call that leaves the output untouched is caught. A failure must
    // write 0.
    int value = -7;
    EXPECT_EQ(ApplicationUtility::TryGetCommandLineNumericArgument("-maxPlayers", value), c.Found);
    EXPECT_EQ(value, c.Value);
}

// Blanks around the number and a leading sign are accepted, but trailing letters and fractions are
// not. 2147483648 is one above the int maximum and fails. The minimum is written as -2147483647 -
// 1 because 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, NumericArgumentTest,
    testing::Values(NumericCase{{"-maxPlayers", " 12"}, true, 12}, NumericCase{{"-maxPlayers", "12 "}, true, 12},
                    NumericCase{{"-maxPlayers", "-3"}, true, -3}, NumericCase{{"-maxPlayers", "+8"}, true, 8},
                    NumericCase{{"-maxPlayers", "12a"}, false, 0}, NumericCase{{"-maxPlayers", "1.5"}, false, 0},
                    NumericCase{{"-maxPlayers", "2147483648"}, false, 0},
                    NumericCase{{"-maxPlayers", "-2147483648"}, true, -2147483647 - 1},
                    NumericCase{{"-maxPlayers"}, false, 0}, NumericCase{{}, false, 0}));

}  // namespace
}  // namespace Base::Utils
