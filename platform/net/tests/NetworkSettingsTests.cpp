/*
 * Checks that the shipped settings file agrees with the defaults in the code, and that reading
 * settings fills in what is missing and refuses what is malformed or out of range.
 */
#include <gtest/gtest.h>

#include "Platform/Net/NetworkSettings.h"
#include "Platform/Testing/SourceTree.h"

namespace Platform::Net {
namespace {

TEST(NetworkSettingsTests, TheAssetHoldsTheDefaults) {
    auto read = ReadNetworkSettings(Testing::ReadSourceFile("content/config/NetworkSettings.json"));
    ASSERT_TRUE(read) << read.Error();
    // Both sides go through the same conversion to JSON, so a failure prints the members that
    // differ.
    nlohmann::json fromFile = read.Value();
    nlohmann::json defaults = NetworkSettings{};
    EXPECT_EQ(fromFile, defaults);
}

TEST(NetworkSettingsTests, AMissingMemberKeepsItsDefaultAndABadOneIsRefused) {
    auto partial = ReadNetworkSettings(R"({"MaxRpcBytes": 256})");
    ASSERT_TRUE(partial) << partial.Error();
    EXPECT_EQ(partial.Value().MaxRpcBytes, 256);
    EXPECT_EQ(partial.Value().TickRate, NetworkSettings{}.TickRate);

    const std::pair<const char*, const char*> refused[] = {
        {"{", "malformed"},
        {R"({"TickRate": "fast"})", "wrong type"},
        {R"({"MaxPeerBacklogBytes": 0})", "MaxPeerBacklogBytes must be positive"},
        {R"({"Port": 70000})", "Port must be 0 to 65535"},
    };
    for (const auto& [text, why] : refused) {
        auto result = ReadNetworkSettings(text);
        EXPECT_FALSE(result) << text;
        // Reasons with "must" are the reader's exact words and are compared whole, such as 70000
        // for a port that ends at 65535. The other two just label the case.
        if (std::string_view(why).find("must") != std::string_view::npos) {
            EXPECT_EQ(result.Error(), why);
        }
    }
}

}  // namespace
}  // namespace Platform::Net
