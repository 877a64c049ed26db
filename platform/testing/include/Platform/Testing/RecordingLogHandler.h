#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Log/Debug.h"
#include "Platform/Log/ExceptionInfo.h"
#include "Platform/Log/ILogHandler.h"

namespace Platform::Testing {

// One line or one logged exception as it reached the handler.
struct LogEntry {
    // A logged exception is recorded as LogType::Exception.
    Log::LogType Type = Log::LogType::Log;
    // The line, or the exception's what().
    std::string Message;
    // Empty when nothing was logged for a context.
    std::string ContextName;
    // Set for a logged exception only.
    std::optional<Log::ExceptionInfo> Exception;

    bool IsException() const { return Exception.has_value(); }
};

// Keeps every line and logged exception in arrival order. Services log from worker
// threads too, so recording and reading are locked and every reader returns a copy.
// Install it with Platform::Log::ScopedLogHandler (or use ScopedRecordingLogHandler).
class RecordingLogHandler : public Log::ILogHandler {
public:
    void LogFormat(Log::LogType type, const Log::ILogContext* context, std::string_view message) override {
        Add({type, std::string(message), NameOf(context), std::nullopt});
    }
    void LogException(std::exception_ptr exception, const Log::ILogContext* context) override {
        Log::ExceptionInfo info = Log::ExceptionInfo::From(exception);
        std::string message = info.Message;
        Add({Log::LogType::Exception, std::move(message), NameOf(context), std::move(info)});
    }

    std::vector<LogEntry> Entries() const {
        std::lock_guard lock(_mutex);
        return _entries;
    }
    // Lines only, without the logged exceptions.
    std::vector<LogEntry> Lines() const {
        return Where([](const LogEntry& entry) { return !entry.IsException(); });
    }
    std::vector<LogEntry> Lines(Log::LogType type) const {
        return Where([type](const LogEntry& entry) { return !entry.IsException() && entry.Type == type; });
    }
    // The text of every line, without the logged exceptions.
    std::vector<std::string> Messages() const { return MessagesOf(Lines()); }
    std::vector<LogEntry> Exceptions() const {
        return Where([](const LogEntry& entry) { return entry.IsException(); });
    }
    std::vector<std::string> ExceptionMessages() const { return MessagesOf(Exceptions()); }

    // Entries of the type, a logged exception counting as LogType::Exception.
    std::size_t Count(Log::LogType type) const {
        return Where([type](const LogEntry& entry) { return entry.Type == type; }).size();
    }
    // Entries of the type whose text is exactly `text`.
    std::size_t Count(Log::LogType type, std::string_view text) const {
        return Where([type, text](const LogEntry& entry) { return entry.Type == type && entry.Message == text; })
            .size();
    }
    bool Contains(Log::LogType type, std::string_view substring) const {
        return !Where([type, substring](const LogEntry& entry) {
                    return entry.Type == type && entry.Message.find(substring) != std::string::npos;
                }).empty();
    }

    void Clear() {
        std::lock_guard lock(_mutex);
        _entries.clear();
    }

private:
    static std::string NameOf(const Log::ILogContext* context) { return context ? context->ContextName() : ""; }

    static std::vector<std::string> MessagesOf(const std::vector<LogEntry>& entries) {
        std::vector<std::string> messages;
        for (const LogEntry& entry : entries) messages.push_back(entry.Message);
        return messages;
    }

    void Add(LogEntry entry) {
        std::lock_guard lock(_mutex);
        _entries.push_back(std::move(entry));
    }

    std::vector<LogEntry> Where(const std::function<bool(const LogEntry&)>& keep) const {
        std::vector<LogEntry> kept;
        for (const LogEntry& entry : Entries()) {
            if (keep(entry)) kept.push_back(entry);
        }
        return kept;
    }

    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
};

// A recorder that is the process-wide log handler for exactly its own lifetime; the
// handler before it comes back when it goes.
class ScopedRecordingLogHandler final : public RecordingLogHandler {
public:
    ScopedRecordingLogHandler() : _installed(*this) {}

private:
    Log::ScopedLogHandler _installed;
};

}  // namespace Platform::Testing
