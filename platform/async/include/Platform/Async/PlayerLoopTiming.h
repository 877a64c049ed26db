#pragma once

#include <array>

namespace Platform::Async {

// The points of one frame, in the order the frame loop runs them. LastPostLateUpdate
// is the very end of the frame.
enum class PlayerLoopTiming {
    Initialization = 0,
    EarlyUpdate,
    FixedUpdate,
    PreUpdate,
    Update,
    PreLateUpdate,
    PostLateUpdate,
    LastPostLateUpdate,
};

inline constexpr std::array<PlayerLoopTiming, 8> AllPlayerLoopTimings = {
    PlayerLoopTiming::Initialization, PlayerLoopTiming::EarlyUpdate,   PlayerLoopTiming::FixedUpdate,
    PlayerLoopTiming::PreUpdate,      PlayerLoopTiming::Update,        PlayerLoopTiming::PreLateUpdate,
    PlayerLoopTiming::PostLateUpdate, PlayerLoopTiming::LastPostLateUpdate,
};

}  // namespace Platform::Async
