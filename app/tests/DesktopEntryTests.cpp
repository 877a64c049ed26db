#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Platform/Testing/SourceTree.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/startup/api/Config/GameConfig.h"

namespace App {
namespace {

using ::testing::HasSubstr;

// The desktop entry that `cmake --install` puts in share/applications: the desktop
// starts the program with the link as its argument, for the scheme the game's deep
// links use.
TEST(DesktopEntryTest, RegistersTheSchemeOfTheShippedDeepLinkPrefixAndPassesTheLinkAsAnArgument) {
    std::ifstream file(KORVO_TESTS_DESKTOP_ENTRY);
    ASSERT_TRUE(file) << KORVO_TESTS_DESKTOP_ENTRY;
    const std::string entry(std::istreambuf_iterator<char>(file), {});

    const auto config = Base::Serialization::ConfigAssetLoader::Load<Game::Startup::GameConfig>(
        Platform::Testing::SourceRoot() / "content" / "config" / "GameConfig.json");
    ASSERT_TRUE(config) << config.Error();
    const std::string prefix = config.Value().DeepLinkPrefix;
    ASSERT_TRUE(prefix.ends_with("://")) << prefix;
    const std::string scheme = prefix.substr(0, prefix.size() - 3);

    EXPECT_THAT(entry, HasSubstr("\nMimeType=x-scheme-handler/" + scheme + ";\n"));
    EXPECT_THAT(entry, HasSubstr("\nExec=korvo %u\n"));
    EXPECT_THAT(entry, HasSubstr("[Desktop Entry]\n"));
}

}  // namespace
}  // namespace App
