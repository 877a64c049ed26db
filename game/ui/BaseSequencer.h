#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Time.h"

namespace Game::UI {

// A flip-book animation: every frame it shows the frame the clock is at, so every
// sequencer with the same rate and frame count shows the same frame at the same time,
// and one switched on again resumes where the clock is, not at its first frame.
template <class TTarget>
class BaseSequencer : public Platform::Engine::Component {
public:
    // What shows the frames (set in content).
    Platform::Engine::ObjectHandle<TTarget> target;

protected:
    virtual void UpdateTarget(int frameIndex) = 0;
    virtual int FrameCount() const = 0;
    // Frames per second.
    virtual int FrameRate() const = 0;

    // Inputs: the scaled game time since start and the rate; no state of its own.
    // Output: the frame index, the integer part of time x rate (toward zero) modulo the
    // frame count, computed in single precision as the clock is.
    void Update() override {
        const int count = FrameCount();
        if (count <= 0) return;
        const float position = Platform::Engine::Time::GameTime() * static_cast<float>(FrameRate());
        const auto frame = static_cast<long long>(position);
        auto index = static_cast<int>(frame % count);
        // A negative rate runs the frames backwards rather than indexing before the first.
        if (index < 0) index += count;
        UpdateTarget(index);
    }
};

}  // namespace Game::UI
