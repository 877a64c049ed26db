#pragma once

namespace Platform::Engine {

// The current engine's quality switches that game settings read and apply. Headless,
// they are only remembered; a renderer would apply them.
class QualitySettings {
public:
    static int VSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace Platform::Engine
