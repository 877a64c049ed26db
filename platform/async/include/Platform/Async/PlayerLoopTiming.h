#pragma once

#include <array>

namespace Platform::Async {

// The points of one frame, in the order the frame loop runs them. PostUpdate follows
// the Update point once the cameras have moved (the engine raises the cameras'
// post-update handlers there first), before any LateUpdate. LastPostLateUpdate is the
// very end of the frame.
enum class PlayerLoopTiming {
    Initialization = 0,
    EarlyUpdate,
    FixedUpdate,
    PreUpdate,
    Update,
    PostUpdate,
    PreLateUpdate,
    PostLateUpdate,
    LastPostLateUpdate,
};

inline constexpr std::array<PlayerLoopTiming, 9> AllPlayerLoopTimings = {
    PlayerLoopTiming::Initialization, PlayerLoopTiming::EarlyUpdate,    PlayerLoopTiming::FixedUpdate,
    PlayerLoopTiming::PreUpdate,      PlayerLoopTiming::Update,         PlayerLoopTiming::PostUpdate,
    PlayerLoopTiming::PreLateUpdate,  PlayerLoopTiming::PostLateUpdate, PlayerLoopTiming::LastPostLateUpdate,
};

}  // namespace Platform::Async
