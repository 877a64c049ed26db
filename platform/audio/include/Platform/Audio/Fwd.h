#pragma once

namespace Platform::Audio {

class AudioClip;
struct AudioClipLoadResult;
class AudioMixerGroup;
struct AudioOutputOptions;
class AudioSource;
struct AudioSourceSettings;
class AudioSystem;

// Internal to the layer (src/), named by its own headers.
class IAudioBackend;
class WaveFileWriter;

}  // namespace Platform::Audio
