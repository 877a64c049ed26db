/*
 * Pins down how a recording log handler stores what goes through Log::Debug: one list in arrival
 * order, with views that separate plain lines from logged exceptions. The tests write through the
 * static Log::Debug functions and read back from a handler installed for a scope, so the installed
 * handler is shared state that has to be handed back. The last test reads the recording while
 * other threads still add to it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Log/Debug.h"
#include "Platform/Testing/RecordingLogHandler.h"

namespace Platform::Testing {
namespace {

using Log::LogType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Door final : public Log::ILogContext {
public:
    std::string ContextName() const override { return "Door (3)"; }
};

TEST(RecordingLogHandler, KeepsLinesAndExceptionsApartInArrivalOrder) {
    ScopedRecordingLogHandler log;
    Door door;
    Log::Debug::Log("opened", &door);
    Log::Debug::LogException(std::make_exception_ptr(std::out_of_range("no key")), &door);
    Log::Debug::LogWarning("creaks");
    // A plain line that carries the Exception type: Messages and Lines list it, ExceptionMessages
    // does not, and Count, which goes by type alone, finds it and the logged exception, giving 2.
    Log::Debug::LogFormat(LogType::Exception, "a line of the exception type");

    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].ContextName, "Door (3)");
    EXPECT_FALSE(entries[0].IsException());
    ASSERT_TRUE(entries[1].IsException());
    EXPECT_EQ(entries[1].Type, LogType::Exception);
    EXPECT_EQ(entries[1].Message, "no key");
    EXPECT_EQ(entries[1].Exception->TypeName, "std::out_of_range");
    EXPECT_EQ(entries[1].ContextName, "Door (3)");
    EXPECT_EQ(entries[2].ContextName, "");

    EXPECT_THAT(log.Messages(), ElementsAre("opened", "creaks", "a line of the exception type"));
    EXPECT_THAT(log.ExceptionMessages(), ElementsAre("no key"));
    EXPECT_EQ(log.Lines(LogType::Exception).size(), 1u) << "a line is no logged exception";
    EXPECT_EQ(log.Count(LogType::Exception), 2u) << "both carry the exception type";
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "reak"));
    EXPECT_FALSE(log.Contains(LogType::Log, "reak"));
    log.Clear();
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST(RecordingLogHandler, TheScopedOneInstallsItselfAndPutsThePreviousHandlerBack) {
    RecordingLogHandler outer;
    // Gives the inner handler a known predecessor to return to. Declared after outer, it is
    // destroyed first, while outer still exists.
    Log::ScopedLogHandler installed(outer);
    {
        ScopedRecordingLogHandler inner;
        EXPECT_EQ(Log::Debug::Handler(), &inner);
        Log::Debug::Log("inner");
        EXPECT_THAT(inner.Messages(), ElementsAre("inner"));
    }
    EXPECT_EQ(Log::Debug::Handler(), &outer);
    Log::Debug::Log("outer");
    EXPECT_THAT(outer.Messages(), ElementsAre("outer"));
}

TEST(RecordingLogHandler, RecordsEveryLineOfManyThreadsWhileBeingRead) {
    ScopedRecordingLogHandler log;
    constexpr int Threads = 4;
    // The reader polls until 4 * 500 = 2000 lines are counted, so an extra line shows only in the
    // final size check.
    constexpr int LinesEach = 500;
    std::vector<std::thread> writers;
    for (int t = 0; t < Threads; ++t) {
        writers.emplace_back([] {
            for (int i = 0; i < LinesEach; ++i) Log::Debug::Log("line");
        });
    }
    while (log.Count(LogType::Log) < Threads * LinesEach) std::this_thread::yield();
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(log.Messages().size(), static_cast<std::size_t>(Threads * LinesEach));
}

}  // namespace
}  // namespace Platform::Testing
