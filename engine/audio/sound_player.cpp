/*
 * Passes a component's sound settings to the engine's mixer and keeps the id of its own voice, 0
 * when there is none.
 */
#include "engine/audio/sound_player.hpp"

#include "engine/engine.hpp"

namespace engine {

Mixer& SoundPlayer::mixer() const { return engine().mixer; }

void SoundPlayer::SetVolume(float volume) {
    volume_ = volume;
    if (voice_) mixer().SetVolume(voice_, volume);
}

void SoundPlayer::SetPitch(float pitch) {
    pitch_ = pitch;
    if (voice_) mixer().SetPitch(voice_, pitch);
}

void SoundPlayer::Play() {
    // Without this the old voice would play on with its id lost.
    Stop();
    voice_ = mixer().Play(clip, volume_, pitch_, loop, bus);
}

void SoundPlayer::PlayOneShot(std::shared_ptr<const AudioClip> oneShot) {
    // The id is dropped, so later changes and Stop leave this voice alone.
    mixer().Play(std::move(oneShot), volume_, pitch_, false, bus);
}

void SoundPlayer::Stop() {
    if (voice_) mixer().Stop(voice_);
    voice_ = 0;
}

bool SoundPlayer::isPlaying() const { return voice_ && mixer().IsPlaying(voice_); }

void SoundPlayer::OnDestroy() { Stop(); }

}  // namespace engine
