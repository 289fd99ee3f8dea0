#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

// The two groups of voices a player turns up and down apart.
enum class AudioBus { Effects, Music };

// Our own software mixer. The game side starts and steers voices on the main thread;
// the audio device pulls mixed frames on its own thread through Mix, hence the lock.
// A voice's pitch is its playback rate: 1 is normal, 0.5 half speed an octave down,
// and a negative pitch plays the clip backwards from its end at |pitch| speed.
class Mixer {
public:
    using VoiceId = std::uint32_t;

    explicit Mixer(int outputRate = 44100) : outputRate_(outputRate) {}

    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop,
                 AudioBus bus = AudioBus::Effects);
    void SetVolume(VoiceId voice, float volume);
    void SetPitch(VoiceId voice, float pitch);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    std::size_t voiceCount() const;
    float masterVolume = 1;
    // Scales every voice of `bus`, playing or to come: 0 mutes it, 1 leaves it as it is.
    void SetBusVolume(AudioBus bus, float volume);
    float busVolume(AudioBus bus) const;

    // Fills `frames` interleaved stereo frames (2 floats each), clipped to -1..1.
    void Mix(float* stereoOut, int frames);
    int outputRate() const { return outputRate_; }

    // Names of the clips started since the last call, when recording (tests, headless).
    bool recording = false;
    std::vector<std::string> DrainPlayed();

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        double position;  // in clip samples
        float volume;
        float pitch;
        bool loop;
        AudioBus bus;
    };
    Voice* Find(VoiceId voice);
    static constexpr std::size_t kMaxVoices = 32;

    const int outputRate_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<std::string> played_;
    VoiceId nextId_ = 1;
    float busVolumes_[2] = {1, 1};  // by AudioBus
};

}  // namespace engine
