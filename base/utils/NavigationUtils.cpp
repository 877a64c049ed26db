#include "base/utils/NavigationUtils.h"

#include <optional>
#include <string>
#include <utility>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/Debug.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "base/math/MathUtils.h"

namespace Base::Utils {

using Platform::Engine::Vector3;
using Platform::Navigation::NavigationWorld;

namespace {

// Logs once per call when there is no mesh to sample; the callers then carry on as after
// a failed sample.
NavigationWorld* RequireWorld(const char* operation) {
    NavigationWorld* world = NavigationWorld::TryCurrent();
    if (!world) {
        Platform::Log::Debug::LogError(std::string("NavigationUtils.") + operation +
                                       ": no navigation world is current");
    }
    return world;
}

Vector3 RandomPointInBall(Vector3 origin, float dist, Base::Math::Random& random) {
    return origin + Base::Math::MathUtils::RandomInsideUnitSphere(random) * dist;
}

}  // namespace

Vector3 NavigationUtils::RandomNavSphere(Vector3 origin, float dist, int layermask, Base::Math::Random& random) {
    const Vector3 sample = RandomPointInBall(origin, dist, random);
    NavigationWorld* world = RequireWorld("RandomNavSphere");
    if (!world) return sample;
    const auto hit = world->SamplePosition(sample, dist, layermask);
    return hit ? hit->position : sample;
}

Platform::Async::Task<Vector3> NavigationUtils::GetCorrectRandomNavSphereAsync(
    Vector3 origin, float dist, int layermask, float timeoutInSeconds, std::shared_ptr<Base::Math::Random> random,
    Platform::Async::CancellationToken cancellationToken) {
    Platform::Async::Task<std::optional<Vector3>> search = TryGetCorrectRandomNavSphereAsync(
        origin, dist, layermask, timeoutInSeconds, std::move(random), std::move(cancellationToken));
    const std::optional<Vector3> found = co_await std::move(search);
    co_return found.value_or(Vector3::Zero());
}

Platform::Async::Task<std::optional<Vector3>> NavigationUtils::TryGetCorrectRandomNavSphereAsync(
    Vector3 origin, float dist, int layermask, float timeoutInSeconds, std::shared_ptr<Base::Math::Random> random,
    Platform::Async::CancellationToken cancellationToken) {
    // Inputs: the ball (origin, dist), the area mask, the real-time budget and the token.
    // State: the real time the search began. Output: the first mesh point a sample finds,
    // or none once the budget is spent or the token cancelled.
    const double started = Platform::Engine::Time::RealtimeSinceStartupAsDouble();
    RequireWorld("GetCorrectRandomNavSphereAsync");
    while (!cancellationToken.IsCancellationRequested() &&
           Platform::Engine::Time::RealtimeSinceStartupAsDouble() - started < timeoutInSeconds) {
        const Vector3 sample = RandomPointInBall(origin, dist, *random);
        // The world may come and go between frames; it is looked up for every sample.
        if (NavigationWorld* world = NavigationWorld::TryCurrent()) {
            const auto hit = world->SamplePosition(sample, dist, layermask);
            if (hit) co_return hit->position;
        }
        // Without the token: a cancellation is seen by the loop's own check next frame,
        // so it never surfaces as an exception.
        co_await Platform::Async::NextFrame(Platform::Async::PlayerLoopTiming::Update);
    }
    Platform::Log::Debug::Log(TimeoutMessage);
    co_return std::nullopt;
}

}  // namespace Base::Utils
