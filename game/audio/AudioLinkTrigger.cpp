/*
 * Passes a scene object's enabling, disabling and destruction on to the players linked to it. Each
 * event goes through ForEachLive, which skips finished players, and the link's behaviour decides
 * what the rest do. Behaviours that an event does not list are ignored there.
 */
#include "game/audio/AudioLinkTrigger.h"

#include <algorithm>

#include "game/audio/AudioPlayer.h"

namespace Game::Audio {

// Linking a player again replaces its behaviour, so one event never acts on it twice.
void AudioLinkTrigger::AddAudioPlayer(std::shared_ptr<AudioPlayer> player, AudioLinkBehaviour behaviour) {
    for (AudioLink& link : _audioLinkList) {
        if (link.player == player) {
            link.behaviour = behaviour;
            return;
        }
    }
    _audioLinkList.push_back({std::move(player), behaviour});
}

void AudioLinkTrigger::RemoveAudioPlayer(const AudioPlayer& player) {
    std::erase_if(_audioLinkList, [&player](const AudioLink& link) { return link.player.get() == &player; });
}

template <class Reaction>
void AudioLinkTrigger::ForEachLive(Reaction reaction) {
    // A copy: a reaction (a stop) may unlink players from this list.
    const auto links = _audioLinkList;
    for (const AudioLink& link : links) {
        // A stopped player or one whose source is gone is passed over, so enabling the object
        // cannot start it again.
        if (!link.player || link.player->IsAudioSourceDestroyed() ||
            link.player->GetState() == AudioPlayer::State::Stop) {
            continue;
        }
        reaction(*link.player, link.behaviour);
    }
}

void AudioLinkTrigger::OnEnable() {
    ForEachLive([](AudioPlayer& player, AudioLinkBehaviour behaviour) {
        switch (behaviour) {
            case AudioLinkBehaviour::PlayWhenEnabled:
                player.Play();
                break;
            case AudioLinkBehaviour::RestartWhenEnabled:
            case AudioLinkBehaviour::PauseWhenDisabledRestartWhenEnabled:
                player.Restart();
                break;
            case AudioLinkBehaviour::PauseWhenDisabledUnPauseWhenEnabled:
                player.UnPause();
                break;
            default:
                break;
        }
    });
}

// PauseWhenDisabled has no counterpart in OnEnable, so such a player stays paused until something
// else resumes it.
void AudioLinkTrigger::OnDisable() {
    ForEachLive([](AudioPlayer& player, AudioLinkBehaviour behaviour) {
        switch (behaviour) {
            case AudioLinkBehaviour::StopWhenDisabled:
                player.Stop();
                break;
            case AudioLinkBehaviour::PauseWhenDisabled:
            case AudioLinkBehaviour::PauseWhenDisabledUnPauseWhenEnabled:
            case AudioLinkBehaviour::PauseWhenDisabledRestartWhenEnabled:
                player.Pause();
                break;
            default:
                break;
        }
    });
}

void AudioLinkTrigger::OnDestroy() {
    // Removal stops all live players whatever their behaviour; clearing the list then gives up its
    // shares in them.
    ForEachLive([](AudioPlayer& player, AudioLinkBehaviour) { player.Stop(); });
    _audioLinkList.clear();
}

}  // namespace Game::Audio
