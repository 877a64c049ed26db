/*
 * Lets headers name these testing types by pointer or reference without including their
 * definitions.
 */
#pragma once

namespace Platform::Testing {

class HandlerGate;
struct LogEntry;
class LoopbackHttpServer;
struct RecordedRequest;
class RecordingLogHandler;
class SaturatedListener;
class ScopedRecordingLogHandler;
class SteppedEngine;
class SteppedLoop;

}  // namespace Platform::Testing
