#pragma once

#include <memory>
#include <vector>

#include "game/audio/KorvoAudioDirectory.h"
#include "game/audio/api/IAudioManager.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Audio {

// Plays the tower's interaction sounds as effects: hovering blocks (of any tower),
// the user's block selections once the local character is in the world, grade
// selections and resizes of the local player's own tower.
class Korvo3DSoundPlayer final : public Game::World::CompositeSubscriberComponent {
protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void Play(const std::shared_ptr<const AudioClipConfig>& clip);

    std::shared_ptr<KorvoAudioDirectory> _directory;
    std::shared_ptr<IAudioManager> _audioManager;
    std::shared_ptr<Game::Tower::IPlayerTower> _playerTower;
    // Set by the local character's spawn; nothing clears it.
    bool _playerAvialable = false;
};

}  // namespace Game::Audio
