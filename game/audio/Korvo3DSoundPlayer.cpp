/*
 * Turns bus events about blocks and towers into one-shot sound effects. Construction resolves the
 * clip directory, the audio manager and, if there is one, the player's tower; the event handlers
 * then filter each event and pass a clip from the directory to Play. The handlers read the
 * directory unchecked, so construction must come before the first event.
 */
#include "game/audio/Korvo3DSoundPlayer.h"

#include "Platform/Bus/Interfaces.h"
#include "game/input/api/InputEventArgs.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Audio {

using Game::Input::BlockInputEventArgs;
using Game::Input::BlockInteractionEventType;
using Game::Tower::BlockGroupSelectionEventArgs;
using Game::Tower::BlockSelectionEventArgs;
using Game::Tower::TowerStatusChangedEventArgs;

void Korvo3DSoundPlayer::OnConstruct() {
    _directory = Resolver().Resolve<KorvoAudioDirectory>();
    _audioManager = Resolver().Resolve<IAudioManager>();
    // Until the student's own tower exists no grade selection is the player's own.
    _playerTower = Resolver().TryResolve<Game::Tower::IPlayerTower>();
}

void Korvo3DSoundPlayer::Play(const std::shared_ptr<const AudioClipConfig>& clip) {
    // Without a manager the sound is silently dropped.
    if (_audioManager) _audioManager->PlaySE(clip, 0.0f);
}

// The handlers capture this, so the returned subscriptions must not outlive the component.
std::vector<Platform::Bus::Subscription> Korvo3DSoundPlayer::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        Resolver().Resolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>()->Subscribe(
            [this](const Game::World::EntitySpawnEventArgs& args) {
                // Spawns of other players or of non-player entities leave the flag alone, so block
                // selections stay silent until the local one arrives.
                if (Game::World::EntitySpawnEventArgsExtensions::IsPlayer(args) && args.IsLocalPlayer()) {
                    _playerAvialable = true;
                }
            }));
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<BlockInputEventArgs>>()->Subscribe(
        [this](const BlockInputEventArgs& args) {
            if (args.Type() == BlockInteractionEventType::Hovered) Play(_directory->BlockHoveredAudioClip);
            if (args.Type() == BlockInteractionEventType::UnHovered) Play(_directory->BlockUnhoveredAudioClip);
        }));
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<BlockSelectionEventArgs>>()->Subscribe(
        [this](const BlockSelectionEventArgs& args) {
            // Selections not made by user input stay silent even after the spawn.
            if (!_playerAvialable || !args.UserInput()) return;
            Play(args.HasSelection() ? _directory->BlockSelectedAudioClip : _directory->BlockDeselectedAudioClip);
        }));
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<BlockGroupSelectionEventArgs>>()->Subscribe(
        [this](const BlockGroupSelectionEventArgs& args) {
            // Converting to the base interface lets the two pointers be compared for identity. The
            // null test on the event's tower matters when there is no own tower, as two nulls
            // would otherwise match and play a sound.
            const Game::Tower::IKorvoTower* own = _playerTower.get();
            if (!args.Tower() || args.Tower() != own) return;
            Play(args.HasSelection() ? _directory->GradeSelectedAudioClip : _directory->GradeDeselectedAudioClip);
        }));
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<TowerStatusChangedEventArgs>>()->Subscribe(
        [this](const TowerStatusChangedEventArgs& args) {
            // Other status changes of the player's tower make no sound here.
            if (args.IsMyTower() && args.ChangeTrigger() == Game::Tower::TowerStateChangeTrigger::Resize) {
                Play(_directory->GradeRangeChangeAudioClip);
            }
        }));
    return subscriptions;
}

}  // namespace Game::Audio
