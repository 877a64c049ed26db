#pragma once

namespace Game::Audio {

struct AudioClipConfig;
class IAudioManager;
class UISoundEffect;
struct UISoundsConfig;

// Internal to the area (the implementation): for its own headers and the composition root.
class AudioLinkTrigger;
class AudioMixerService;
class AudioPlayer;
class Korvo3DSoundPlayer;
class SoundSystemLifetimeScope;

}  // namespace Game::Audio
