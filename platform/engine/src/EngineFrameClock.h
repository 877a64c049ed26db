#pragma once

#include "Platform/Async/IFrameClock.h"
#include "Platform/Engine/Fwd.h"

namespace Platform::Engine {

// The frame loop's view of the engine's time: the same state Time reads.
class EngineFrameClock final : public Async::IFrameClock {
public:
    explicit EngineFrameClock(const EngineState& state) : _state(state) {}

    double Time() const override;
    double UnscaledTime() const override;
    double RealtimeSinceStartup() const override;
    long long FrameCount() const override;

private:
    const EngineState& _state;
};

}  // namespace Platform::Engine
