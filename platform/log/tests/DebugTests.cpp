#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Log/Debug.h"
#include "Platform/Log/ExceptionInfo.h"

namespace Platform::Log {
namespace {

struct Recorder : ILogHandler {
    std::vector<std::pair<LogType, std::string>> lines;
    void LogFormat(LogType type, const ILogContext*, std::string_view message) override {
        lines.emplace_back(type, std::string(message));
    }
    void LogException(std::exception_ptr e, const ILogContext*) override {
        lines.emplace_back(LogType::Exception, ExceptionInfo::From(e).Message);
    }
};

TEST(Debug, RoutesEveryKindThroughTheInstalledHandlerAndRestoresThePreviousOne) {
    ILogHandler* before = Debug::Handler();
    {
        Recorder recorder;
        ScopedLogHandler scope(recorder);
        Debug::Log("a");
        Debug::LogWarning("b");
        Debug::LogError("c");
        Debug::LogException(std::make_exception_ptr(std::runtime_error("d")));
        ASSERT_EQ(recorder.lines.size(), 4u);
        EXPECT_EQ(recorder.lines[1], std::make_pair(LogType::Warning, std::string("b")));
        EXPECT_EQ(recorder.lines[3], std::make_pair(LogType::Exception, std::string("d")));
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
