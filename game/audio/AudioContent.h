#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "Platform/Json/ParseResult.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/AudioMixerProfile.h"
#include "game/audio/KorvoAudioDirectory.h"
#include "game/audio/api/IAudioManager.h"
#include "game/audio/api/UISoundsConfig.h"

namespace Game::Audio {

// The sound content shipped with the game, read from one asset: the channels' mixers
// (the groups the manager routes to and the profiles of the mixer service), the sound
// directory's slots and the interface's own sounds (the UI click, the coin arrival, the
// quests meter's lightning). Clip paths are relative to the content folder; a file named
// twice is decoded once.
struct AudioContent {
    std::shared_ptr<AudioConfig> Config = std::make_shared<AudioConfig>();
    std::shared_ptr<KorvoAudioDirectory> Directory = std::make_shared<KorvoAudioDirectory>();
    std::vector<AudioMixerProfile> MixerProfiles;
    std::shared_ptr<UISoundsConfig> UISounds = std::make_shared<UISoundsConfig>();

    // Malformed JSON, an unknown slot or channel, a mixer for Global or a second one for
    // a channel, and a clip that cannot be read are errors naming the asset or the file.
    static Platform::Json::ParseResult<AudioContent> Load(const std::filesystem::path& contentRoot,
                                                          const std::filesystem::path& asset);
};

}  // namespace Game::Audio
