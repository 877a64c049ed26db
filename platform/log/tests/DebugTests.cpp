/*
 * Tests handler routing, exception naming and the console's output. Routing is checked with a
 * recording handler installed for a scope; the console's text is checked by pointing file
 * descriptor 2 at a pipe while it writes, then reading the pipe back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Log/Debug.h"
#include "Platform/Log/ExceptionInfo.h"
#include "Platform/Testing/RecordingLogHandler.h"

namespace Platform::Log {
namespace {

TEST(Debug, RoutesEveryKindThroughTheInstalledHandlerAndRestoresThePreviousOne) {
    ILogHandler* before = Debug::Handler();
    {
        Platform::Testing::RecordingLogHandler recorder;
        // Declared after the recorder, so it is destroyed first and the previous handler is back
        // before the recorder goes away.
        ScopedLogHandler scope(recorder);
        Debug::Log("a");
        Debug::LogWarning("b");
        Debug::LogError("c");
        Debug::LogException(std::make_exception_ptr(std::runtime_error("d")));
        const std::vector<Platform::Testing::LogEntry> lines = recorder.Entries();
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[1].Type, LogType::Warning);
        EXPECT_EQ(lines[1].Message, "b");
        EXPECT_EQ(lines[3].Type, LogType::Exception);
        EXPECT_EQ(lines[3].Message, "d");
    }
    EXPECT_EQ(Debug::Handler(), before);
}

TEST(ExceptionInfo, NamesTheDynamicType) {
    const auto info = ExceptionInfo::From(std::make_exception_ptr(std::out_of_range("x")));
    EXPECT_EQ(info.TypeName, "std::out_of_range");
    EXPECT_EQ(info.Message, "x");
}

}  // namespace
}  // namespace Platform::Log

namespace Platform::Log {
namespace {

// The console writes to the process's stderr; capture it through a pipe on fd 2.
std::string CaptureStderr(const std::function<void()>& write) {
    // Sends text buffered earlier to the real stderr, so that it does not end up in the capture.
    std::fflush(stderr);
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    const int saved = dup(2);
    dup2(pipeEnds[1], 2);
    // Nothing reads the pipe until this returns, so the output must fit the pipe's buffer or the
    // write would block.
    write();
    std::fflush(stderr);
    // Descriptor 2 is a second copy of the write end. Both copies must be gone before the loop
    // below, or read would wait for more instead of returning 0.
    dup2(saved, 2);
    close(saved);
    close(pipeEnds[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    return text;
}

TEST(ConsoleLogHandler, ShowsALoggedErrorLineAsItWasAndOtherExceptionsWithTheirType) {
    auto& console = Debug::ConsoleHandler();
    EXPECT_EQ(CaptureStderr([&] {
                  console.LogException(std::make_exception_ptr(LoggedErrorException("[t] SERVER_LOG: boom")), nullptr);
              }),
              "[t] SERVER_LOG: boom\n");
    EXPECT_EQ(CaptureStderr([&] { console.LogException(std::make_exception_ptr(std::logic_error("bad")), nullptr); }),
              "std::logic_error: bad\n");
}

}  // namespace
}  // namespace Platform::Log
