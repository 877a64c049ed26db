#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "Platform/Ids/Guid.h"

namespace Platform::Ids {
namespace {

// Subscription ids, operation ids and prediction ids all go out in this one form.
TEST(Guid, NewGuidTextIsARandomLowerCaseVersionFourGuid) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = Guid::NewGuid().ToString();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Guid, DefaultIsTheEmptyGuid) {
    EXPECT_TRUE(Guid().IsEmpty());
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_FALSE(Guid::NewGuid().IsEmpty());
}

}  // namespace
}  // namespace Platform::Ids
