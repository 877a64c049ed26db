#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/InMemoryClipboard.h"

namespace Platform::Engine {
namespace {

TEST(InMemoryClipboard, HoldsTheLastTextSetAndStartsEmpty) {
    InMemoryClipboard clipboard;
    IClipboard& system = clipboard;
    EXPECT_EQ(system.GetText(), "");
    EXPECT_EQ(clipboard.SetCount(), 0);

    EXPECT_TRUE(system.SetText("player-1234"));
    EXPECT_TRUE(system.SetText("Join me: https://example.test/?ref=ana \xC3\xA9\xE2\x9C\x93"));
    EXPECT_EQ(system.GetText(), "Join me: https://example.test/?ref=ana \xC3\xA9\xE2\x9C\x93") << "UTF-8 kept as is";

    // Copying nothing clears the clipboard and still counts as a copy.
    EXPECT_TRUE(system.SetText(""));
    EXPECT_EQ(system.GetText(), "");
    EXPECT_EQ(clipboard.SetCount(), 3);
}

// The desktop's clipboard takes C strings: a headless run keeps what a windowed one
// would, the text up to its first NUL.
TEST(InMemoryClipboard, KeepsATextUpToItsFirstNul) {
    InMemoryClipboard clipboard;
    EXPECT_TRUE(clipboard.SetText(std::string("before\0after", 12)));
    EXPECT_EQ(clipboard.GetText(), "before");
}

}  // namespace
}  // namespace Platform::Engine
