/*
 * Checks the depth and length limits, first on CheckLimits alone with small limits and then
 * through the parse functions with their defaults. Nested builds the deep texts for both.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Platform/Json/JsonLimits.h"
#include "Platform/Json/ParseResult.h"

namespace Platform::Json {
namespace {

// Nested(2) gives "[[1]]". With the default inside, the text is 2 * levels + 1 bytes long.
std::string Nested(std::size_t levels, const std::string& inside = "1") {
    return std::string(levels, '[') + inside + std::string(levels, ']');
}

TEST(JsonLimits, RefusesTextsPastTheDepthOrTheLengthAndNothingElse) {
    // Depth 4 and 64 bytes, small enough for readable cases.
    const JsonLimits limits{4, 64};
    // The cases sit right at the limit. The mixed one opens five brackets, objects and arrays
    // together. The escaped backslash ends its string, so the outer bracket and the four after it
    // make five. Leading closes leave the depth at 0, so the four opens that follow just fit.
    const struct {
        const char* Name;
        std::string Text;
        const char* Refusal;  // null: within the limits
    } cases[] = {
        {"nested to the limit", Nested(4), nullptr},
        {"one level past it", Nested(5), "The JSON text nests deeper than 4 levels"},
        {"objects and arrays count alike", R"({"a":[{"b":[{}]}]})", "The JSON text nests deeper than 4 levels"},
        {"siblings do not add up", "[[[[1]]],[[[1]]],[[[1]]]]", nullptr},
        {"brackets inside strings are text", R"(["[[[[[[", "{{{{{{"])", nullptr},
        {"an escaped quote does not end the string", R"(["\"[[[[[[", 1])", nullptr},
        {"an escaped backslash does", R"(["\\", [[[[1]]]]])", "The JSON text nests deeper than 4 levels"},
        {"unbalanced closes are the parser's", "]]]]]][[[[1", nullptr},
        {"longer than allowed", std::string(65, ' '), "The JSON text is 65 bytes long, more than the limit of 64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<std::string> refusal = CheckLimits(c.Text, limits);
        if (c.Refusal) {
            // Stops the test before an empty optional is dereferenced.
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(*refusal, c.Refusal);
        } else {
            // The message is evaluated only when the check fails, and then refusal does hold a
            // text.
            EXPECT_FALSE(refusal.has_value()) << *refusal;
        }
    }
    EXPECT_FALSE(CheckLimits(Nested(1000), {0, 0}).has_value()) << "0 lifts both limits";
}

// A megabyte of nesting would overflow the stack when the document is copied or written;
// the parse refuses it before anything recurses.
TEST(JsonLimits, ParseRefusesAHugelyNestedDocumentUnparsed) {
    // Half a million opening and as many closing brackets, 1,000,001 bytes in all.
    const std::string text = Nested(500000);
    const auto document = ParseDocument(text);
    ASSERT_FALSE(document.Success());
    EXPECT_EQ(document.Error(), "The JSON text nests deeper than 64 levels");
    // The typed parse must give the same refusal as the untyped one.
    const auto typed = Parse<Document>(text);
    ASSERT_FALSE(typed.Success());
    EXPECT_EQ(typed.Error(), document.Error());
    // The default limit is inclusive: 64 levels still parse.
    EXPECT_TRUE(ParseDocument(Nested(64)).Success());
}

}  // namespace
}  // namespace Platform::Json
