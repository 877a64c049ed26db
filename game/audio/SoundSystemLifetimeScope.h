#pragma once

#include <cstdint>

#include "game/startup/api/Startup/AutoDependencyInjector.h"

namespace Game::Audio {

// The audio scope of the scenes: while enabled it injects every UI sound that starts
// with its container, once it has one.
class SoundSystemLifetimeScope final : public Game::Startup::AutoDependencyInjector {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _listener = 0;
};

}  // namespace Game::Audio
