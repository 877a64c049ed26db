#pragma once

namespace Game::Audio {

struct AudioClipConfig;
class IAudioManager;

// Internal to the area (the implementation): for its own headers and the composition root.
class AudioLinkTrigger;
class AudioMixerService;
class AudioPlayer;
class Korvo3DSoundPlayer;
class SoundSystemLifetimeScope;
class UISoundEffect;

}  // namespace Game::Audio
