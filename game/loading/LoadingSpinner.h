#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Image.h"

namespace Game::Loading {

// A ring of dots with a bright head that runs round it once every `period` seconds, the
// dots behind the head dimming into a tail. It runs on unscaled time, so a paused game
// (a time scale of 0) still shows that it is working, and it is driven only by the
// engine's clock: each frame paints the same picture for the same time.
class LoadingSpinner : public Platform::Engine::Component {
public:
    // In the order the head visits them.
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::Image>> dots;
    float period = 1.2f;
    // The alpha of a dot the head passed longest ago: low enough that the head stands
    // out, high enough that the ring's shape reads at a glance.
    float dimAlpha = 0.22f;

    // The alpha of dot `index` of `count` at `time` seconds: 1 for the dot under the head,
    // falling towards `dimAlpha` along the dots behind it.
    static float DotAlpha(double time, int index, int count, float period, float dimAlpha);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Paint();
};

}  // namespace Game::Loading
