/*
 * Mixes the playing voices into stereo frames by stepping a fractional position through each clip.
 * Play adds a voice and returns its id, the setters change it by that id, and Mix moves it on and
 * drops it once it runs out. The voice list is shared between the callers and the thread that
 * pulls frames, so it is used under the mutex, and a change is heard from the next Mix.
 */
#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Mixer::VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop, AudioBus bus) {
    // Ids start at 1, so 0 tells the caller that nothing was started. Mix relies on a voice having
    // at least one sample.
    if (!clip || clip->samples.empty()) return 0;
    std::lock_guard lock(mutex_);
    const VoiceId id = nextId_++;
    if (recording) played_.push_back(clip->name);
    // A reversed voice starts at its last sample and runs towards the first.
    const double start = pitch < 0 ? static_cast<double>(clip->samples.size() - 1) : 0.0;
    // A burst of one-shots (or a platform with no device draining them) must not grow
    // without bound: the oldest voice that does not loop gives way.
    if (voices_.size() >= kMaxVoices) {
        // New voices go to the back, so the first match is the oldest; when all 32 loop, the
        // oldest loop goes.
        auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
        voices_.erase(oldest != voices_.end() ? oldest : voices_.begin());
    }
    voices_.push_back({id, std::move(clip), start, volume, pitch, loop, bus});
    return id;
}

// The caller must hold the mutex, and the pointer is good only until the list changes.
Mixer::Voice* Mixer::Find(VoiceId voice) {
    for (auto& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

void Mixer::SetVolume(VoiceId voice, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice)) v->volume = volume;
}

void Mixer::SetPitch(VoiceId voice, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice)) v->pitch = pitch;
}

void Mixer::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool Mixer::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::SetBusVolume(AudioBus bus, float volume) {
    std::lock_guard lock(mutex_);
    busVolumes_[static_cast<int>(bus)] = volume;
}

float Mixer::busVolume(AudioBus bus) const {
    std::lock_guard lock(mutex_);
    return busVolumes_[static_cast<int>(bus)];
}

std::size_t Mixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

std::vector<std::string> Mixer::DrainPlayed() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.swap(played_);
    return out;
}

void Mixer::Mix(float* stereoOut, int frames) {
    std::fill(stereoOut, stereoOut + 2 * frames, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        const auto& samples = v.clip->samples;
        const double size = static_cast<double>(samples.size());
        // Clip samples advanced per output frame: resampling and pitch in one rate.
        const double step = static_cast<double>(v.pitch) * v.clip->sampleRate / outputRate_;
        const float gain = v.volume * busVolumes_[static_cast<int>(v.bus)] * masterVolume;
        for (int i = 0; i < frames; ++i) {
            if (v.position < 0 || v.position >= size) {
                if (!v.loop) break;
                // fmod keeps the sign, so backward loops need the addition below: at size 100,
                // -1.5 stays -1.5 and then becomes 98.5.
                v.position = std::fmod(v.position, size);
                if (v.position < 0) v.position += size;
            }
            const auto index = static_cast<std::size_t>(v.position);
            const double frac = v.position - static_cast<double>(index);
            const float a = samples[index];
            // The last sample has no neighbour and is held, even in a loop; elsewhere position
            // 2.25 gives three quarters of sample 2 and one quarter of sample 3.
            const float b = index + 1 < samples.size() ? samples[index + 1] : a;
            const float value = static_cast<float>(a + (b - a) * frac) * gain;
            stereoOut[2 * i] += value;
            stereoOut[2 * i + 1] += value;
            v.position += step;
        }
    }
    std::erase_if(voices_, [](const Voice& v) {
        return !v.loop && (v.position < 0 || v.position >= static_cast<double>(v.clip->samples.size()));
    });
    // Clamping waits for the full sum: voices at 0.8 and 0.7 make 1.5, which is cut to 1, but a
    // third at -0.6 brings it to 0.9, which passes unchanged.
    for (int i = 0; i < 2 * frames; ++i) stereoOut[i] = std::clamp(stereoOut[i], -1.0f, 1.0f);
}

}  // namespace engine
