/*
 * Plays voices without producing a sample: the control calls set each voice's state and offset,
 * and Advance moves the offsets on by the time it is given. Calls for an id without a taken slot
 * do nothing, or answer Stopped and 0. A voice needs a clip before Play or SetOffset has an effect
 * on it.
 */
#include "SilentBackend.h"

#include <algorithm>
#include <cmath>

namespace Platform::Audio {

int SilentBackend::CreateVoice() { return _voices.Add(Voice{}); }

void SilentBackend::DestroyVoice(int voice) { _voices.Remove(voice); }

void SilentBackend::SetClip(int voice, std::shared_ptr<const AudioClip> clip) {
    if (Voice* found = _voices.Find(voice)) {
        found->clip = std::move(clip);
        // A position in the old clip means nothing in the new one, so the voice stops and rewinds.
        found->state = VoiceState::Stopped;
        found->offset = 0.0;
    }
}

void SilentBackend::Apply(int voice, const VoiceParameters& parameters) {
    if (Voice* found = _voices.Find(voice)) {
        found->pitch = parameters.Pitch;
        found->loop = parameters.Loop;
    }
}

void SilentBackend::Play(int voice) {
    Voice* found = _voices.Find(voice);
    if (!found || !found->clip) return;
    // From Stopped the offset is kept, so a SetOffset before Play chooses the start; a playing or
    // paused voice starts over.
    if (found->state != VoiceState::Stopped) found->offset = 0.0;
    found->state = VoiceState::Playing;
}

void SilentBackend::Stop(int voice) {
    if (Voice* found = _voices.Find(voice)) {
        found->state = VoiceState::Stopped;
        found->offset = 0.0;
    }
}

void SilentBackend::Pause(int voice) {
    Voice* found = _voices.Find(voice);
    if (found && found->state == VoiceState::Playing) found->state = VoiceState::Paused;
}

void SilentBackend::Resume(int voice) {
    Voice* found = _voices.Find(voice);
    if (found && found->state == VoiceState::Paused) found->state = VoiceState::Playing;
}

VoiceState SilentBackend::State(int voice) const {
    const Voice* found = _voices.Find(voice);
    return found ? found->state : VoiceState::Stopped;
}

double SilentBackend::Offset(int voice) const {
    const Voice* found = _voices.Find(voice);
    return found ? found->offset : 0.0;
}

void SilentBackend::SetOffset(int voice, double seconds) {
    Voice* found = _voices.Find(voice);
    if (found && found->clip) found->offset = std::clamp(seconds, 0.0, static_cast<double>(found->clip->Length()));
}

void SilentBackend::Advance(double seconds, int, std::vector<float>&) {
    for (Voice& voice : _voices) {
        // Iterating the slots yields the free ones too.
        if (!voice.used || voice.state != VoiceState::Playing || !voice.clip) continue;
        const double length = voice.clip->Length();
        // At pitch 1.5 a step of 0.02 s moves 0.03 s; a negative pitch counts as 0 and holds the
        // voice still.
        voice.offset += seconds * std::max(voice.pitch, 0.0f);
        if (voice.offset < length) continue;
        // A clip of length zero ends even when looped, since fmod by zero gives NaN.
        if (voice.loop && length > 0.0) {
            // The overshoot carries into the next round: 0.11 s in a 0.1 s clip becomes 0.01 s.
            voice.offset = std::fmod(voice.offset, length);
        } else {
            voice.state = VoiceState::Stopped;
            voice.offset = 0.0;
        }
    }
}

}  // namespace Platform::Audio
