#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "game/audio/api/IAudioManager.h"
#include "game/tower/api/IVisualStateManager.h"
#include "game/tower/api/testing/FakeTower.h"

namespace Game::Hud::Testing {

using Game::Tower::Testing::FakeStack;
using Game::Tower::Testing::FakeTower;

class FakeVisualStateManager : public Game::Tower::IVisualStateManager {
public:
    // Returned as it stands at each call, so a test can switch it midway.
    bool canDisplay = true;
    bool CanDisplayRoamingVisualsOnLocalTower() const override { return canDisplay; }
};

// Counts the sound effects asked for; plays nothing.
class FakeAudioManager : public Game::Audio::IAudioManager {
public:
    // Grows in step with fadeIns: entry i of both lists belongs to the same PlaySE call, in call
    // order. Neither is cleared here, so a reused fake keeps its earlier entries.
    std::vector<Game::Audio::ClipConfigPtr> soundEffects;
    std::vector<float> fadeIns;

    void Release(Game::Audio::AudioPlayer&) override {}
    Platform::Async::Task<void> Play(Game::Audio::ClipConfigPtr, Game::Audio::AudioType,
                                     Platform::Async::CancellationToken, float, float, float, float) override {
        // Already complete when returned, so code awaiting it has no playback to wait for.
        return Platform::Async::CompletedTask();
    }
    // This overload, taking a bare clip, records nothing; only effects requested through a clip
    // config show up in the lists.
    Game::Audio::AudioPlayerPtr PlaySE(Game::Audio::ClipPtr, float) override { return nullptr; }
    Game::Audio::AudioPlayerPtr PlaySE(Game::Audio::ClipConfigPtr config, float fadeInDuration) override {
        soundEffects.push_back(std::move(config));
        fadeIns.push_back(fadeInDuration);
        // No player exists, so the code under test has to cope with a null result.
        return nullptr;
    }
    void StopAllSfx(const Game::Audio::ClipPtr&, float) override {}
    void StopAllSfx() override {}
    Game::Audio::AudioPlayerPtr PlayBGM(Game::Audio::ClipPtr, float) override { return nullptr; }
    Game::Audio::AudioPlayerPtr PlayBGM(Game::Audio::ClipConfigPtr, float) override { return nullptr; }
    void StopAllBGM(const Game::Audio::ClipPtr&, float) override {}
    void StopAllBGM() override {}
    Game::Audio::AudioPlayerPtr PlayAnnouncement(Game::Audio::ClipPtr, float) override { return nullptr; }
    Game::Audio::AudioPlayerPtr PlayAnnouncement(Game::Audio::ClipConfigPtr, float) override { return nullptr; }
    void StopAllAnnouncement(const Game::Audio::ClipPtr&, float) override {}
    void StopAllAnnouncement() override {}
    void SetMuteAllSfx(bool) override {}
    void SetMuteAllBGM(bool) override {}
};

}  // namespace Game::Hud::Testing
