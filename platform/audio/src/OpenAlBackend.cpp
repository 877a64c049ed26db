/*
 * Plays voices through OpenAL, where each voice owns one OpenAL source and voices with the same
 * clip share one buffer. Native holds the device, the context and all OpenAL objects, and its
 * destructor also cleans up a setup that failed halfway. Methods that take a voice id look it up
 * first and do nothing, or report a stopped voice at offset zero, when it is unknown. Advance is
 * the frame's heartbeat: it frees the buffers of clips that are gone and, on the loopback device,
 * mixes the frames asked for.
 */
#include "OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "VoiceSlots.h"

namespace Platform::Audio {

namespace {

struct Voice {
    ALuint source = 0;
    bool used = false;
    // Keeps the clip alive while it is attached, so its buffer cannot count as unused.
    std::shared_ptr<const AudioClip> clip;
    // True only between Pause and the next Resume, Play, Stop or SetClip; Play reads it to know
    // that it must start over.
    bool paused = false;
};

struct Buffer {
    // Weak, so the cache does not keep a clip's samples in memory; once it expires the buffer may
    // be deleted.
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
};

}  // namespace

struct OpenAlBackend::Native {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set by OpenLoopback alone. Null means a device that plays on its own clock, for which
    // Advance mixes nothing.
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    bool directChannels = false;
    bool sourceDistanceModel = false;
    VoiceSlots<Voice> voices;
    std::map<const AudioClip*, Buffer> buffers;

    // The order matters: OpenAL refuses to delete a buffer that a source still uses, so sources go
    // first, and the context must be released and destroyed before its device is closed.
    ~Native() {
        if (context) {
            alcMakeContextCurrent(context);
            for (Voice& voice : voices) {
                if (voice.source) alDeleteSources(1, &voice.source);
            }
            for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    bool MakeContext(const ALCint* attributes, std::string& error) {
        context = alcCreateContext(device, attributes);
        // On failure nothing is undone here: the caller drops its Native, whose destructor
        // destroys the context and closes the device.
        if (!context || !alcMakeContextCurrent(context)) {
            error = "the audio context could not be made";
            return false;
        }
        directChannels = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;
        sourceDistanceModel = alIsExtensionPresent("AL_EXT_source_distance_model") == AL_TRUE;
        // Lets each source choose its own distance curve. Without the extension the context's
        // inverse curve below applies to all, linear sources included.
        if (sourceDistanceModel) alEnable(AL_SOURCE_DISTANCE_MODEL);
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        return true;
    }
};

OpenAlBackend::OpenAlBackend(std::unique_ptr<Native> native) : _native(std::move(native)) {}

OpenAlBackend::~OpenAlBackend() = default;

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenDevice(const std::string& deviceName, std::string& error) {
    auto native = std::make_unique<Native>();
    native->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!native->device) {
        error = deviceName.empty() ? "no audio device could be opened"
                                   : "the audio device \"" + deviceName + "\" could not be opened";
        return nullptr;
    }
    if (!native->MakeContext(nullptr, error)) return nullptr;
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(native)));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenLoopback(int sampleRate, std::string& error) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        error = "the audio library has no loopback device";
        return nullptr;
    }
    // Extension functions are looked up by name at run time, and either lookup may give null,
    // which is checked before use.
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto native = std::make_unique<Native>();
    native->renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    native->device = openLoopback ? openLoopback(nullptr) : nullptr;
    if (!native->device || !native->renderSamples) {
        error = "the loopback audio device could not be opened";
        return nullptr;
    }
    // No output limiter: the mix is measured, so it must not be shaped.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    if (!native->MakeContext(attributes, error)) return nullptr;
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(native)));
}

int OpenAlBackend::CreateVoice() {
    // The current context is shared by the whole process, so methods that touch OpenAL make this
    // one current first.
    alcMakeContextCurrent(_native->context);
    ALuint source = 0;
    // Clears an error left by an earlier call, which would otherwise be taken for a failure to
    // make this source.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return -1;
    // OpenAL caps a source's gain at 1 by default; the higher cap lets a mixer group above 0 dB
    // make a sound louder.
    alSourcef(source, AL_MAX_GAIN, 64.0f);
    Voice made;
    made.source = source;
    return _native->voices.Add(std::move(made));
}

void OpenAlBackend::DestroyVoice(int voice) {
    Voice* found = _native->voices.Find(voice);
    if (!found) return;
    alcMakeContextCurrent(_native->context);
    alSourceStop(found->source);
    alDeleteSources(1, &found->source);
    _native->voices.Remove(voice);
}

// Uploads a clip on its first use and returns the same buffer afterwards. The caller must have
// made the context current.
unsigned OpenAlBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto existing = _native->buffers.find(clip.get());
    if (existing != _native->buffers.end() && !existing->second.clip.expired()) return existing->second.buffer;
    // The clip that had this address is gone and a new one was allocated in its place; reusing the
    // entry would play the old clip's samples.
    if (existing != _native->buffers.end()) {
        alDeleteBuffers(1, &existing->second.buffer);
        _native->buffers.erase(existing);
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
    // The size is in bytes: one second of stereo at 48000 Hz is 96000 floats, or 384000 bytes.
    alBufferData(buffer, format, clip->Data().data(), static_cast<ALsizei>(clip->Data().size() * sizeof(float)),
                 clip->Frequency());
    _native->buffers[clip.get()] = Buffer{clip, buffer};
    return buffer;
}

// An expired clip is attached to no voice, since voices own their clips, so its buffer is free to
// delete. Relies on the caller for the current context.
void OpenAlBackend::DropUnusedBuffers() {
    for (auto it = _native->buffers.begin(); it != _native->buffers.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = _native->buffers.erase(it);
        } else {
            ++it;
        }
    }
}

void OpenAlBackend::SetClip(int voice, std::shared_ptr<const AudioClip> clip) {
    Voice* found = _native->voices.Find(voice);
    if (!found) return;
    alcMakeContextCurrent(_native->context);
    // OpenAL rejects a change of buffer while a source plays or is paused, so it is stopped first.
    // The old buffer is detached before the voice lets go of its clip.
    alSourceStop(found->source);
    alSourcei(found->source, AL_BUFFER, 0);
    found->clip = std::move(clip);
    found->paused = false;
    // A null or empty clip leaves the source without a buffer, and Play then does nothing.
    if (found->clip && found->clip->Samples() > 0) {
        alSourcei(found->source, AL_BUFFER, static_cast<ALint>(BufferFor(found->clip)));
    }
    if (_native->directChannels) {
        // Direct channels send left and right straight to their speakers. The flag is set both
        // ways because a voice may go from a stereo clip to a mono one, which needs normal
        // panning.
        const bool stereo = found->clip && found->clip->Channels() == 2;
        alSourcei(found->source, AL_DIRECT_CHANNELS_SOFT, stereo ? AL_TRUE : AL_FALSE);
    }
}

void OpenAlBackend::Apply(int voice, const VoiceParameters& parameters) {
    Voice* found = _native->voices.Find(voice);
    if (!found) return;
    alcMakeContextCurrent(_native->context);
    const ALuint source = found->source;
    alSourcef(source, AL_GAIN, std::max(parameters.Gain, 0.0f));
    // OpenAL takes no negative gain and no pitch of zero or below, so a pitch of 0 or -1 plays
    // very slowly at 0.01 and never backwards.
    alSourcef(source, AL_PITCH, std::clamp(parameters.Pitch, 0.01f, 10.0f));
    alSourcei(source, AL_LOOPING, parameters.Loop ? AL_TRUE : AL_FALSE);
    if (parameters.Positioned) {
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        // OpenAL's listener faces negative z by default, so z changes sign: (1, 2, 3) becomes (1,
        // 2, -3). Velocity and the listener's position must be flipped the same way, or distances
        // and Doppler shifts come out wrong.
        alSource3f(source, AL_POSITION, parameters.Position.x, parameters.Position.y, -parameters.Position.z);
        alSource3f(source, AL_VELOCITY, parameters.Velocity.x, parameters.Velocity.y, -parameters.Velocity.z);
        alSourcef(source, AL_REFERENCE_DISTANCE, std::max(parameters.MinDistance, 0.0f));
        // The far limit is kept from falling below the near one: 10 and 5 give 10 for both.
        alSourcef(source, AL_MAX_DISTANCE, std::max(parameters.MaxDistance, parameters.MinDistance));
        alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f);
        if (_native->sourceDistanceModel) {
            const ALint model = parameters.RolloffMode == AudioRolloffMode::Linear ? AL_LINEAR_DISTANCE_CLAMPED
                                                                                   : AL_INVERSE_DISTANCE_CLAMPED;
            alSourcei(source, AL_DISTANCE_MODEL, model);
        }
    } else {
        // Not positioned: at the listener, panned on a half circle in front of it.
        const float pan = std::clamp(parameters.PanStereo, -1.0f, 1.0f);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        if (pan == 0.0f) {
            alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        } else {
            // The point stays at distance 1: a pan of 0.6 gives x 0.6 and z -0.8, and a pan of 1
            // lies fully to the right.
            alSource3f(source, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
        }
        // The same voice may have been positioned before, so its old velocity and distance falloff
        // must be cleared.
        alSource3f(source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    }
}

void OpenAlBackend::Play(int voice) {
    Voice* found = _native->voices.Find(voice);
    if (!found || !found->clip || found->clip->Samples() == 0) return;
    alcMakeContextCurrent(_native->context);
    // Play starts the clip over; OpenAL would resume a paused source instead.
    if (found->paused) alSourceStop(found->source);
    alSourcePlay(found->source);
    found->paused = false;
}

void OpenAlBackend::Stop(int voice) {
    Voice* found = _native->voices.Find(voice);
    if (!found) return;
    alcMakeContextCurrent(_native->context);
    alSourceStop(found->source);
    // Returns the source to its initial state, so that its offset reads zero after a stop.
    alSourceRewind(found->source);
    found->paused = false;
}

void OpenAlBackend::Pause(int voice) {
    Voice* found = _native->voices.Find(voice);
    // Only a sounding voice is paused, which keeps the flag from being set on one that has already
    // ended.
    if (!found || State(voice) != VoiceState::Playing) return;
    alcMakeContextCurrent(_native->context);
    alSourcePause(found->source);
    found->paused = true;
}

void OpenAlBackend::Resume(int voice) {
    Voice* found = _native->voices.Find(voice);
    // Playing a stopped source would start it from the beginning, so only a paused one is resumed.
    if (!found || State(voice) != VoiceState::Paused) return;
    alcMakeContextCurrent(_native->context);
    alSourcePlay(found->source);
    found->paused = false;
}

VoiceState OpenAlBackend::State(int voice) const {
    Voice* found = _native->voices.Find(voice);
    if (!found) return VoiceState::Stopped;
    alcMakeContextCurrent(_native->context);
    ALint state = AL_STOPPED;
    alGetSourcei(found->source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return VoiceState::Playing;
    if (state == AL_PAUSED) return VoiceState::Paused;
    // Covers sources that were never played or were rewound, as well as those that reached their
    // end.
    return VoiceState::Stopped;
}

double OpenAlBackend::Offset(int voice) const {
    Voice* found = _native->voices.Find(voice);
    if (!found) return 0.0;
    alcMakeContextCurrent(_native->context);
    ALfloat seconds = 0.0f;
    alGetSourcef(found->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlBackend::SetOffset(int voice, double seconds) {
    Voice* found = _native->voices.Find(voice);
    if (!found || !found->clip) return;
    alcMakeContextCurrent(_native->context);
    const double clamped = std::clamp(seconds, 0.0, static_cast<double>(found->clip->Length()));
    alSourcef(found->source, AL_SEC_OFFSET, static_cast<ALfloat>(clamped));
}

void OpenAlBackend::SetListenerPosition(Engine::Vector3 position) {
    alcMakeContextCurrent(_native->context);
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
}

void OpenAlBackend::Advance(double, int frames, std::vector<float>& rendered) {
    alcMakeContextCurrent(_native->context);
    // Done ahead of the early return, so that real-time devices free old buffers too.
    DropUnusedBuffers();
    if (!_native->renderSamples || frames <= 0) return;
    const std::size_t start = rendered.size();
    // Two floats per frame are added behind what is already there: 706 frames add 1412. The write
    // position is taken after the resize, which may move the storage.
    rendered.resize(start + static_cast<std::size_t>(frames) * 2);
    _native->renderSamples(_native->device, rendered.data() + start, frames);
}

}  // namespace Platform::Audio
