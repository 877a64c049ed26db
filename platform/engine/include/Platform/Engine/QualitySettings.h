#pragma once

#include <atomic>

namespace Platform::Engine {

// The engine's quality switches that game settings read and apply. Headless, they are
// only remembered; a renderer would apply them.
class QualitySettings {
public:
    static int VSyncCount() { return VSync().load(); }
    static void SetVSyncCount(int count) { VSync().store(count); }

private:
    static std::atomic<int>& VSync() {
        static std::atomic<int> count{0};
        return count;
    }
};

}  // namespace Platform::Engine
