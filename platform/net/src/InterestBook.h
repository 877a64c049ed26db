#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Messages.h"
#include "Platform/Async/IFrameClock.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkRunner.h"

namespace Platform::Net {

namespace Detail {

inline std::vector<std::uint8_t> EncodeMessage(Messages::Type type, const std::function<void(ByteWriter&)>& fill) {
    ByteWriter writer;
    writer.U8(static_cast<std::uint8_t>(type));
    fill(writer);
    return writer.Take();
}

inline double LoopNow() { return Async::PlayerLoop::Require().Clock().UnscaledTime(); }

}  // namespace Detail

// A sphere of one player's interest.
struct AreaOfInterest {
    Engine::Vector3 Centre;
    float Radius = 0;
};

// What the server knows of one player's interest: its areas, its always-interested
// marks and the interest-managed objects it holds (those its peer gets updates of).
struct PlayerInterest {
    std::vector<AreaOfInterest> Areas;
    std::set<std::uint32_t> Always;
    std::set<std::uint32_t> Held;
};

struct NetworkRunner::InterestBook {
    std::map<PlayerRef, PlayerInterest> Players;
    // Every peer's view of whose object is whose.
    std::map<PlayerRef, std::uint32_t> PlayerObjects;
};

// The scene objects of a session, by scene path, and those registered before it started.
struct NetworkRunner::SceneObjectBook {
    std::map<std::string, std::vector<std::uint32_t>, std::less<>> Scenes;
    std::vector<std::pair<std::string, std::vector<NetworkSceneObject>>> Pending;
};

}  // namespace Platform::Net
