#pragma once

#include <memory>
#include <optional>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Vector3.h"
#include "base/math/Random.h"

namespace Base::Utils {

// Random points on the current navigation world's mesh. Stateless; main thread only.
class NavigationUtils {
public:
    // The information line of a search that found nothing in time (or was cancelled).
    static constexpr const char* TimeoutMessage = "GetCorrectRandomNavSphereAsync: Timeout reached";

    // A random point of the ball of radius dist around origin, moved to the nearest mesh
    // point within dist on an area of layermask. The sample is not checked: when it finds
    // nothing the unmoved random point comes back, which callers may use as it is. Without
    // a navigation world that is logged as an error and the random point comes back too.
    static Platform::Engine::Vector3 RandomNavSphere(Platform::Engine::Vector3 origin, float dist, int layermask,
                                                     Base::Math::Random& random);

    // One sample a frame, each around origin + a random point of the unit ball x dist,
    // until the mesh has a point within dist of it on an area of layermask; that point is
    // the result. When timeoutInSeconds of real time have passed, or the token is
    // cancelled, it logs TimeoutMessage and gives the zero vector instead: cancellation is
    // no exception here (a loop shutting down still ends it with one). The first sample is
    // taken at once, so a hit needs no frame.
    static Platform::Async::Task<Platform::Engine::Vector3> GetCorrectRandomNavSphereAsync(
        Platform::Engine::Vector3 origin, float dist, int layermask, float timeoutInSeconds,
        std::shared_ptr<Base::Math::Random> random, Platform::Async::CancellationToken cancellationToken);
    // The same search, telling a search that found nothing apart from a mesh point at the
    // world's origin: none when the time ran out or the token was cancelled (logged as
    // above).
    static Platform::Async::Task<std::optional<Platform::Engine::Vector3>> TryGetCorrectRandomNavSphereAsync(
        Platform::Engine::Vector3 origin, float dist, int layermask, float timeoutInSeconds,
        std::shared_ptr<Base::Math::Random> random, Platform::Async::CancellationToken cancellationToken);
};

}  // namespace Base::Utils
