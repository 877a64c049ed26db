#pragma once

#include "Platform/Log/Debug.h"
#include "Platform/Testing/RecordingLogHandler.h"

namespace Platform::Testing {

// A recorder that is the process-wide log handler for exactly its own lifetime; the
// handler before it comes back when it goes.
class ScopedRecordingLogHandler final : public RecordingLogHandler {
public:
    ScopedRecordingLogHandler() : _installed(*this) {}

private:
    Log::ScopedLogHandler _installed;
};

}  // namespace Platform::Testing
