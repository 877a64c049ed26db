#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Component.h"
#include "game/audio/AudioEnums.h"
#include "game/audio/api/Fwd.h"

namespace Game::Audio {

struct AudioLink {
    std::shared_ptr<AudioPlayer> player;
    AudioLinkBehaviour behaviour;
};

// Added at run time to a scene object whose enabling, disabling and removal the sounds
// linked to it follow. One link per player.
class AudioLinkTrigger final : public Platform::Engine::Component {
public:
    void AddAudioPlayer(std::shared_ptr<AudioPlayer> player, AudioLinkBehaviour behaviour);
    void RemoveAudioPlayer(const AudioPlayer& player);
    const std::vector<AudioLink>& AudioLinkList() const { return _audioLinkList; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template <class Reaction>
    void ForEachLive(Reaction reaction);

    std::vector<AudioLink> _audioLinkList;
};

}  // namespace Game::Audio
