/*
 * A component that logs its lifecycle calls, letting tests compare the order of callbacks across
 * several objects as one list of strings.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Component.h"

namespace Platform::Engine::Testing {

using Trace = std::vector<std::string>;

// Writes "<tag>:<callback>" for every callback into a shared trace.
class Recorder : public Component {
public:
    // The trace is kept by reference and must outlive the component, whose teardown still writes
    // to it. Passing false silences the three per-frame callbacks but keeps Start, so traces do
    // not grow with every step.
    Recorder(Trace& trace, std::string tag, bool withFrameCallbacks = true)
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

    Trace& _trace;
    std::string _tag;
    bool _frames;
};

}  // namespace Platform::Engine::Testing
