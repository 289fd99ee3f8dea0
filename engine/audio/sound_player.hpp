#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/component.hpp"

namespace engine {

// A sound source. Play restarts its own clip (from the end when the pitch is negative);
// PlayOneShot starts a clip over whatever is playing, at the current volume and pitch.
// Volume and pitch changes reach the playing clip at once.
class SoundPlayer : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    AudioBus bus = AudioBus::Effects;  // whose volume setting it follows

    float volume() const { return volume_; }
    float pitch() const { return pitch_; }
    void SetVolume(float volume);
    void SetPitch(float pitch);

    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot);
    void Stop();
    bool isPlaying() const;

    void OnDestroy() override;

private:
    Mixer& mixer() const;

    float volume_ = 1;
    float pitch_ = 1;
    Mixer::VoiceId voice_ = 0;
};

}  // namespace engine
