#include "SilentBackend.h"

#include <algorithm>
#include <cmath>

namespace Platform::Audio {

int SilentBackend::CreateVoice() {
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        if (!_voices[i].used) {
            _voices[i] = Voice{};
            _voices[i].used = true;
            return static_cast<int>(i);
        }
    }
    _voices.push_back(Voice{});
    _voices.back().used = true;
    return static_cast<int>(_voices.size() - 1);
}

SilentBackend::Voice* SilentBackend::Find(int voice) {
    if (voice < 0 || voice >= static_cast<int>(_voices.size())) return nullptr;
    Voice& found = _voices[static_cast<std::size_t>(voice)];
    return found.used ? &found : nullptr;
}

const SilentBackend::Voice* SilentBackend::Find(int voice) const {
    return const_cast<SilentBackend*>(this)->Find(voice);
}

void SilentBackend::DestroyVoice(int voice) {
    if (Voice* found = Find(voice)) *found = Voice{};
}

void SilentBackend::SetClip(int voice, std::shared_ptr<const AudioClip> clip) {
    if (Voice* found = Find(voice)) {
        found->clip = std::move(clip);
        found->state = VoiceState::Stopped;
        found->offset = 0.0;
    }
}

void SilentBackend::Apply(int voice, const VoiceParameters& parameters) {
    if (Voice* found = Find(voice)) {
        found->pitch = parameters.Pitch;
        found->loop = parameters.Loop;
    }
}

void SilentBackend::Play(int voice) {
    Voice* found = Find(voice);
    if (!found || !found->clip) return;
    if (found->state != VoiceState::Stopped) found->offset = 0.0;
    found->state = VoiceState::Playing;
}

void SilentBackend::Stop(int voice) {
    if (Voice* found = Find(voice)) {
        found->state = VoiceState::Stopped;
        found->offset = 0.0;
    }
}

void SilentBackend::Pause(int voice) {
    Voice* found = Find(voice);
    if (found && found->state == VoiceState::Playing) found->state = VoiceState::Paused;
}

void SilentBackend::Resume(int voice) {
    Voice* found = Find(voice);
    if (found && found->state == VoiceState::Paused) found->state = VoiceState::Playing;
}

VoiceState SilentBackend::State(int voice) const {
    const Voice* found = Find(voice);
    return found ? found->state : VoiceState::Stopped;
}

double SilentBackend::Offset(int voice) const {
    const Voice* found = Find(voice);
    return found ? found->offset : 0.0;
}

void SilentBackend::SetOffset(int voice, double seconds) {
    Voice* found = Find(voice);
    if (found && found->clip) found->offset = std::clamp(seconds, 0.0, static_cast<double>(found->clip->Length()));
}

void SilentBackend::Advance(double seconds, int, std::vector<float>&) {
    for (Voice& voice : _voices) {
        if (!voice.used || voice.state != VoiceState::Playing || !voice.clip) continue;
        const double length = voice.clip->Length();
        voice.offset += seconds * std::max(voice.pitch, 0.0f);
        if (voice.offset < length) continue;
        if (voice.loop && length > 0.0) {
            voice.offset = std::fmod(voice.offset, length);
        } else {
            voice.state = VoiceState::Stopped;
            voice.offset = 0.0;
        }
    }
}

}  // namespace Platform::Audio
