#include <gtest/gtest.h>

#include <string>

#include "Platform/Log/ILogHandler.h"
#include "Platform/Render/SdlClipboard.h"
#include "Platform/Render/Window.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "RenderFixture.h"

namespace Platform::Render::Testing {
namespace {

Window::OpenResult OpenSmallWindow() {
    WindowOptions options;
    options.Width = 160;
    options.Height = 120;
    options.Vsync = false;
    options.Resizable = false;
    return Window::Open(options);
}

// Texts go through the X server's clipboard and come back as they were, UTF-8 included;
// a later copy replaces the earlier one and an empty copy clears it.
TEST(SdlClipboard, TextsSetWhileAWindowIsOpenAreReadBack) {
    const auto& display = VirtualDisplay::Require();
    if (!display.Ok()) GTEST_SKIP() << "no virtual display: " << display.Error();
    const auto opened = OpenSmallWindow();
    ASSERT_TRUE(opened.window) << opened.error;

    SdlClipboard clipboard;
    Engine::IClipboard& system = clipboard;
    const char* const texts[] = {"player-1234", "Join me: https://example.test/?ref=ana \xC3\xA9\xE2\x9C\x93",
                                 "second copy"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(system.SetText(text));
        EXPECT_EQ(system.GetText(), text);
    }
    EXPECT_TRUE(system.SetText(""));
    EXPECT_EQ(system.GetText(), "");
}

// Kept past its window, the clipboard touches no stopped SDL: reads are empty, writes
// refused, each said in the log.
TEST(SdlClipboard, WithoutAnOpenWindowReadsAreEmptyAndWritesRefusedAndLogged) {
    const auto& display = VirtualDisplay::Require();
    if (!display.Ok()) GTEST_SKIP() << "no virtual display: " << display.Error();
    SdlClipboard clipboard;
    {
        const auto opened = OpenSmallWindow();
        ASSERT_TRUE(opened.window) << opened.error;
        ASSERT_TRUE(clipboard.SetText("held while open"));
    }
    Platform::Testing::ScopedRecordingLogHandler log;
    EXPECT_FALSE(clipboard.SetText("after the window"));
    EXPECT_EQ(clipboard.GetText(), "");
    EXPECT_TRUE(log.Contains(Log::LogType::Warning, "The clipboard cannot be written without an open window"));
    EXPECT_TRUE(log.Contains(Log::LogType::Warning, "The clipboard cannot be read without an open window"));
}

}  // namespace
}  // namespace Platform::Render::Testing
