/*
 * Steps an engine by hand on a manual clock and keeps what it logs and which callbacks its
 * components get, for tests to compare with expected values. SteppedEngine puts its own clock into
 * the options before the engine is built, and a test then passes in the seconds of a frame. The
 * log handler and the recorder append in call order, so the order of entries is itself something
 * to check.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/SteppedClock.h"
#include "Platform/Log/Debug.h"
#include "Platform/Log/ExceptionInfo.h"

namespace Platform::Engine::Testing {

// An engine on a clock stepped by hand.
class SteppedEngine {
public:
    explicit SteppedEngine(EngineOptions options = {}) : _engine(WithClock(std::move(options), _clock)) {}

    Engine& Get() { return _engine; }
    void Step(double seconds = 0.02) { _engine.Step(seconds); }
    void Steps(int count, double seconds = 0.02) {
        for (int i = 0; i < count; ++i) _engine.Step(seconds);
    }

private:
    // Replaces whatever clock the caller had set and leaves the other options alone.
    static EngineOptions WithClock(EngineOptions options, SteppedClock& clock) {
        options.Clock = &clock;
        return options;
    }

    // Must stay declared before the engine: members are built in this order and destroyed in
    // reverse, so the clock exists before the engine is built and is still there during its
    // teardown.
    SteppedClock _clock;
    Engine _engine;
};

struct LogEntry {
    Log::LogType Type;
    std::string Message;  // for an exception: its what()
    std::string Context;
};

class CapturingLogHandler final : public Log::ILogHandler {
public:
    void LogFormat(Log::LogType type, const Log::ILogContext* context, std::string_view message) override {
        // A null context is recorded as an empty name. The message is copied because a string_view
        // does not own its text.
        Entries.push_back({type, std::string(message), context ? context->ContextName() : ""});
    }
    void LogException(std::exception_ptr exception, const Log::ILogContext* context) override {
        Entries.push_back({Log::LogType::Exception, Log::ExceptionInfo::From(exception).Message,
                           context ? context->ContextName() : ""});
    }
    std::size_t Count(Log::LogType type) const {
        std::size_t count = 0;
        for (const auto& entry : Entries) count += entry.Type == type ? 1 : 0;
        return count;
    }

    std::vector<LogEntry> Entries;
};

// Writes "<tag>:<callback>" for every callback into a shared trace.
class Recorder : public Component {
public:
    // The trace is held by reference and must outlive the recorder, since OnDestroy still writes
    // to it. Passing false silences FixedUpdate, Update and LateUpdate but leaves the lifecycle
    // callbacks recorded.
    Recorder(std::vector<std::string>& trace, std::string tag, bool withFrameCallbacks = true)
        : _trace(trace), _tag(std::move(tag)), _frames(withFrameCallbacks) {}

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override {
        if (_frames) Write("FixedUpdate");
    }
    void Update() override {
        if (_frames) Write("Update");
    }
    void LateUpdate() override {
        if (_frames) Write("LateUpdate");
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* callback) { _trace.push_back(_tag + ":" + callback); }

    std::vector<std::string>& _trace;
    std::string _tag;
    bool _frames;
};

using Trace = std::vector<std::string>;

}  // namespace Platform::Engine::Testing
