/*
 * Checks how enumeration values turn into wire texts and back, both directly through the name
 * tables and as members of an object. The cases separate three outcomes of reading: an exact text
 * gives a value, a blank one gives none, and other text throws.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "TestTypes.h"

namespace Platform::Json::Testing {
namespace {

using Platform::Json::Document;
using Platform::Json::JsonError;
using Platform::Json::WireNames;

struct Holder {
    // Differs from the values in the JSON below, so a member left alone can be told from one that
    // was read.
    StandardState Plain = StandardState::Learning;
    std::optional<StandardState> Maybe;
};
KORVO_JSON_MEMBERS(Holder, Platform::Json::Member("plain", &Holder::Plain),
                   Platform::Json::Member("maybe", &Holder::Maybe, {.NullValues = Platform::Json::Nulls::Omit}))

TEST(EnumNames, ReadsOnlyTheExactWireTextAndNamesTheTypeOnAnUnknownOne) {
    EXPECT_EQ(WireNames<StandardState>().FromWire("LEARNED_CONFIRMED"), StandardState::LearnedConfirmed);
    // Each differs from "LEARNED" only in case or by one space, so neither folding nor trimming
    // may happen.
    for (const char* text : {"Learned", " LEARNED", "learned", "LEARNED "}) {
        try {
            WireNames<StandardState>().FromWire(text);
            // Reached only if nothing was thrown. The try block is used so that the message can be
            // compared too.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const JsonError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Unknown StandardState value: ") + text);
        }
    }
    EXPECT_EQ(WireNames<StandardState>().FromWire(""), std::nullopt);
    EXPECT_EQ(WireNames<StandardState>().FromWire("   "), std::nullopt);
}

TEST(EnumNames, WritesTextsAndNullForAMemberWithoutOne) {
    EXPECT_EQ(Document(StandardState::Unknown).dump(), R"("UNKNOWN")");
    EXPECT_EQ(Document(StandardState::Unnamed).dump(), "null");
    const std::vector<StandardState> list{StandardState::Learning, StandardState::Learned};
    EXPECT_EQ(Document(list).dump(), R"(["LEARNING","LEARNED"])");
}

TEST(EnumNames, OptionalMembersReadBlankNullAndNonTextsAsNoValue) {
    const struct {
        const char* Json;
        std::optional<StandardState> Maybe;
        StandardState Plain;
    } cases[] = {
        {R"({"plain":"LEARNED","maybe":"UNKNOWN"})", StandardState::Unknown, StandardState::Learned},
        {R"({"plain":"   ","maybe":""})", std::nullopt, StandardState::Learning},
        {R"({"plain":null,"maybe":null})", std::nullopt, StandardState::Learning},
        {R"({"plain":2,"maybe":3})", std::nullopt, StandardState::Learning},
    };
    for (const auto& c : cases) {
        Holder holder;
        // Starts with a value, so an empty result proves that reading cleared it. Plain, in
        // contrast, keeps its default on blank, null or a number.
        holder.Maybe = StandardState::Learned;
        Document::parse(c.Json).get_to(holder);
        EXPECT_EQ(holder.Maybe, c.Maybe) << c.Json;
        EXPECT_EQ(holder.Plain, c.Plain) << c.Json;
    }
    Holder holder;
    // Being optional does not excuse an unknown text: only blank, null and non-text values count
    // as no value.
    EXPECT_THROW(Document::parse(R"({"maybe":"Learned"})").get_to(holder), JsonError);
}

TEST(EnumNames, TheLowestValueWinsWhenTwoMembersShareAText) {
    enum class Twice { B = 1, A = 0 };
    // B is listed first but has the higher value, so A can win only by value, not by table order.
    // Writing B and reading it back therefore gives A.
    const Platform::Json::EnumNames<Twice> names("Twice", {{Twice::B, "same"}, {Twice::A, "same"}});
    EXPECT_EQ(names.FromWire("same"), Twice::A);
    EXPECT_EQ(names.ToWire(Twice::B), "same");
}

}  // namespace
}  // namespace Platform::Json::Testing
