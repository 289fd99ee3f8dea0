/*
 * Checks mixing by reading exact sample values out of the mixed buffer. The first tests use a bare
 * mixer and a ramp clip, whose values reveal the playback position; the later ones go through
 * sound players and the engine's own mixer with constant clips, whose sums reveal which voices
 * sound and how loudly. Playback advances only when Mix is called, so each test moves time on by
 * asking for frames.
 */
#include "engine/audio/mixer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/sound_player.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

// Shared by the mixer and the ramp clips, so at pitch 1 one frame uses up exactly one sample.
constexpr int kRate = 1000;

// A clip whose sample i is i / n, so the output shows where playback is.
std::shared_ptr<const engine::AudioClip> Ramp(int n) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "ramp";
    clip->sampleRate = kRate;
    for (int i = 0; i < n; ++i) clip->samples.push_back(static_cast<float>(i) / static_cast<float>(n));
    return clip;
}

// The rate is a parameter because the engine's mixer picks its own; a clip made at that rate lasts
// n frames at pitch 1.
std::shared_ptr<const engine::AudioClip> Constant(const char* name, float value, int n, int rate) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    clip->samples.assign(static_cast<std::size_t>(n), value);
    return clip;
}

// The left channel of `frames` mixed frames.
std::vector<float> MixLeft(engine::Mixer& mixer, int frames) {
    // Mixed output is interleaved, two floats to a frame, so frame i has its left sample at 2 * i.
    std::vector<float> stereo(static_cast<std::size_t>(frames) * 2);
    mixer.Mix(stereo.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) left.push_back(stereo[static_cast<std::size_t>(i) * 2]);
    return left;
}

TEST(Mixer, NegativePitchPlaysTheClipBackwardsFromItsEnd) {
    engine::Mixer mixer(kRate);
    const auto voice = mixer.Play(Ramp(100), 1, -1, false);
    const std::vector<float> out = MixLeft(mixer, 100);
    // Backward playback begins on the last sample, 99 / 100, not one past it.
    EXPECT_FLOAT_EQ(out.front(), 0.99f);
    EXPECT_FLOAT_EQ(out.back(), 0.0f);
    for (std::size_t i = 1; i < out.size(); ++i) ASSERT_LT(out[i], out[i - 1]) << "frame " << i;
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(Mixer, PlaybackLengthFollowsPitch) {
    struct Case {
        float pitch;
        int framesStillPlaying;  // the voice is still there after this many frames...
        int framesDone;          // ...and gone after this many
    };
    // Forward, the voice ends when its position reaches 100: at pitch 0.5 it is at 99.5 after 199
    // frames and done at 200. Backward at -0.5 it starts from 99, stands on sample 0 after 198
    // frames and reaches -1 after 200; the frame between is left open.
    for (const Case c : {Case{1, 99, 100}, Case{0.5f, 199, 200}, Case{2, 49, 50}, Case{-0.5f, 198, 200}}) {
        engine::Mixer mixer(kRate);
        const auto voice = mixer.Play(Ramp(100), 1, c.pitch, false);
        MixLeft(mixer, c.framesStillPlaying);
        EXPECT_TRUE(mixer.IsPlaying(voice)) << "pitch " << c.pitch;
        // The voice keeps its position between calls, so only the remaining frames are mixed here.
        MixLeft(mixer, c.framesDone - c.framesStillPlaying);
        EXPECT_FALSE(mixer.IsPlaying(voice)) << "pitch " << c.pitch;
    }
}

TEST(Mixer, LoopingWrapsInBothDirections) {
    engine::Mixer mixer(kRate);
    const auto forward = mixer.Play(Ramp(10), 1, 1, true);
    std::vector<float> out = MixLeft(mixer, 25);
    EXPECT_FLOAT_EQ(out[10], 0);
    // Frame 24 is in the third pass: 24 - 20 = 4, and sample 4 of 10 is 0.4.
    EXPECT_FLOAT_EQ(out[24], 0.4f);
    EXPECT_TRUE(mixer.IsPlaying(forward));
    // A looping voice does not end by itself and would add its samples to the backward one's
    // below.
    mixer.Stop(forward);

    const auto backward = mixer.Play(Ramp(10), 1, -1, true);
    out = MixLeft(mixer, 12);
    EXPECT_FLOAT_EQ(out[9], 0);
    // Samples 9 down to 0 fill the first ten frames, then the position wraps to sample 9, which is
    // 0.9.
    EXPECT_FLOAT_EQ(out[10], 0.9f);
    EXPECT_TRUE(mixer.IsPlaying(backward));
}

class SoundPlayerMix : public furrow_test::EngineTest {};

TEST_F(SoundPlayerMix, OneShotOverlapsThePlayingClipAtThePlayersVolume) {
    auto& player = Create("speaker").AddComponent<engine::SoundPlayer>();
    const int rate = engine.mixer.outputRate();
    player.clip = Constant("hum", 0.4f, 1000, rate);
    player.SetVolume(0.5f);
    player.Play();
    player.PlayOneShot(Constant("ding", 0.8f, 10, rate));
    EXPECT_EQ(engine.mixer.voiceCount(), 2u);

    std::vector<float> stereo(2 * 20);
    engine.mixer.Mix(stereo.data(), 20);
    EXPECT_FLOAT_EQ(stereo[0], 0.4f * 0.5f + 0.8f * 0.5f);
    // Index 30 is the left sample of frame 15, past the ten frames of the one-shot.
    EXPECT_FLOAT_EQ(stereo[2 * 15], 0.4f * 0.5f);  // the one-shot has ended, the clip goes on
    EXPECT_TRUE(player.isPlaying());

    player.SetVolume(1);  // reaches the playing clip at once
    engine.mixer.Mix(stereo.data(), 1);
    EXPECT_FLOAT_EQ(stereo[0], 0.4f);
}

// Music and effects follow their own volume: a player's music at 0 is silent while the
// effects still sound, and a bus change reaches voices already playing.
TEST_F(SoundPlayerMix, EachBusScalesOnlyItsOwnPlayersVoices) {
    const int rate = engine.mixer.outputRate();
    auto& music = Create("music").AddComponent<engine::SoundPlayer>();
    music.bus = engine::AudioBus::Music;
    music.loop = true;
    music.clip = Constant("tune", 0.5f, 1000, rate);
    auto& effects = Create("effects").AddComponent<engine::SoundPlayer>();
    // No bus is set here, and the cases below expect this player and its one-shot to follow the
    // Effects volume.
    effects.clip = Constant("ding", 0.25f, 1000, rate);
    music.Play();
    effects.Play();
    effects.PlayOneShot(Constant("clap", 0.125f, 1000, rate));

    const struct {
        // The expected mix is 0.5 * music + (0.25 + 0.125) * effects; for 0.3 and 0.7 that gives
        // 0.15 + 0.2625. The same three voices run through all five cases, one frame each, far
        // short of their 1000 samples.
        float music, effects, mixed;
    } cases[] = {{1, 1, 0.875f}, {0, 1, 0.375f}, {0.5f, 0, 0.25f}, {0, 0, 0}, {0.3f, 0.7f, 0.15f + 0.2625f}};
    for (const auto& c : cases) {
        engine.mixer.SetBusVolume(engine::AudioBus::Music, c.music);
        engine.mixer.SetBusVolume(engine::AudioBus::Effects, c.effects);
        EXPECT_FLOAT_EQ(engine.mixer.busVolume(engine::AudioBus::Music), c.music);
        std::vector<float> stereo(2);
        engine.mixer.Mix(stereo.data(), 1);
        EXPECT_FLOAT_EQ(stereo[0], c.mixed) << "music " << c.music << ", effects " << c.effects;
    }
}

}  // namespace
