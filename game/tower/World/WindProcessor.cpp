/*
 * Publishes wind direction and strength as global shader values on every Update, using property
 * ids looked up once in Construct. Without a properties service Update does nothing.
 */
#include "game/tower/World/WindProcessor.h"

#include <cmath>

#include "Platform/Engine/Transform.h"

namespace Game::Tower {

void WindProcessor::Construct(Platform::Di::IObjectResolver& resolver) {
    _properties = resolver.TryResolve<IGlobalShaderProperties>();
    if (!_properties) return;
    _windDirectionId = _properties->PropertyToID("TD_WindDirection");
    _windStrengthId = _properties->PropertyToID("TD_WindStrength");
}

void WindProcessor::Update() {
    if (!_properties) return;
    const Platform::Engine::Vector3 right = GetTransform().GetRight();
    const float length = std::sqrt(right.x * right.x + right.y * right.y + right.z * right.z);
    // Normalising keeps scale out of the direction: (0, 0, 2) becomes (0, 0, 1). The length test
    // avoids dividing by zero, which would send NaN to the shaders.
    const Platform::Engine::Vector3 direction =
        length > MinimumDirectionLength
            ? Platform::Engine::Vector3{right.x / length, right.y / length, right.z / length}
            : Platform::Engine::Vector3{};
    _properties->SetGlobalVector(_windDirectionId, direction, 0.0f);
    // Read anew each time, so a changed windStrength takes effect at the next Update.
    _properties->SetGlobalFloat(_windStrengthId, windStrength);
}

}  // namespace Game::Tower
