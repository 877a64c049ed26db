#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Tween/TweenManager.h"

namespace Platform::Tween {

// An engine on the stepped clock with the tween manager on its frame loop, a float
// property to animate and a log of hook calls.
class TweenFixture : public ::testing::Test {
protected:
    std::shared_ptr<Tweener<float>> FloatTo(float endValue, float duration, Ease ease = Ease::Linear) {
        auto tween = tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, endValue, duration);
        tween->SetEase(ease);
        return tween;
    }

    // Records each hook of the tween under `name` ("a:start", "a:update", ...).
    void Record(Tween& tween, const std::string& name) {
        tween.OnStart([this, name] { hooks.push_back(name + ":start"); })
            .OnUpdate([this, name] { hooks.push_back(name + ":update"); })
            .OnStepComplete([this, name] { hooks.push_back(name + ":step"); })
            .OnComplete([this, name] { hooks.push_back(name + ":complete"); })
            .OnKill([this, name] { hooks.push_back(name + ":kill"); });
    }

    int Count(const std::string& hook) const {
        int count = 0;
        for (const std::string& entry : hooks) count += entry == hook ? 1 : 0;
        return count;
    }

    // Frames of any length: the tests jump over whole steps on purpose.
    static Engine::EngineOptions LongFrames() {
        Engine::EngineOptions options;
        options.MaximumDeltaTime = 100.0;
        return options;
    }

    Testing::SteppedEngine engine{LongFrames()};
    TweenManager tweens;
    float value = 0.0f;
    std::vector<std::string> hooks;
};

}  // namespace Platform::Tween
