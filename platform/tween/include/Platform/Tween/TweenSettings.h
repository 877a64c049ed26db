#pragma once

#include <cstddef>

#include "Platform/Async/PlayerLoopTiming.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TweenEnums.h"

namespace Platform::Tween {

// What a tween manager gives every tween it creates, and where in the frame it runs them.
struct TweenSettings {
    Ease DefaultEase = Ease::OutQuad;
    // A sequence's own time runs straight unless it is given an ease.
    Ease DefaultSequenceEase = Ease::Linear;
    // A tween that completes is killed (its handle then reads IsActive() false).
    bool DefaultAutoKill = true;
    LoopType DefaultLoopType = LoopType::Restart;
    // Multiplies the delta of every tween of the manager (scaled and unscaled ones).
    float TimeScale = 1.0f;
    // UpdateType::Normal runs after the components' Update, UpdateType::Late after their
    // LateUpdate.
    Async::PlayerLoopTiming NormalTiming = Async::PlayerLoopTiming::Update;
    Async::PlayerLoopTiming LateTiming = Async::PlayerLoopTiming::PreLateUpdate;
    // Room kept for this many tweens so that a busy screen grows no list mid-frame.
    std::size_t InitialCapacity = 256;
};

}  // namespace Platform::Tween
