/*
 * Renders a score to one mono clip by adding every note into a shared buffer, then laying the echo
 * over the sum and scaling down a mix that is too loud. Each sample of a note passes from its
 * generator through the low-pass, the high-pass and the envelope. A looping score gets its buffer
 * at full size first and notes wrap round its end; otherwise the buffer grows to fit each note.
 */
#include "engine/audio/synthesizer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/audio/envelope.hpp"
#include "engine/audio/plucked_string.hpp"
#include "engine/audio/white_noise.hpp"

namespace engine {
namespace {

constexpr float kPeak = 0.9f;
// Vibrato and glide change slowly; working them out every few samples is inaudible and cheap.
constexpr std::size_t kControlStep = 16;

double OnePoleCoefficient(float cutoff, int sampleRate) {
    return 1 - std::exp(-2 * std::numbers::pi * cutoff / sampleRate);
}

double Oscillator(Waveform wave, double phase, float duty) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(2 * std::numbers::pi * phase);
        case Waveform::Triangle:
            return 4 * std::abs(phase - 0.5) - 1;
        case Waveform::Square:
            return phase < duty ? 1 : -1;
        case Waveform::Saw:
            return 2 * phase - 1;
        default:
            return 0;
    }
}

}  // namespace

void Synthesizer::AddNote(const Instrument& in, const Note& note, std::uint32_t seed, std::vector<float>& out,
                          bool wrap) const {
    const double rate = sampleRate_;
    const Envelope envelope(in, note.length, sampleRate_);
    const std::size_t count = envelope.length() + 1;
    std::size_t at = static_cast<std::size_t>(std::llround(note.start * rate));
    if (!wrap && out.size() < at + count) out.resize(at + count, 0.0f);
    // The tail of a late note lands on the loop's start, so the seam is not heard. The buffer must
    // not be empty here, which Render ensures.
    if (wrap) at %= out.size();

    WhiteNoise noise(seed);
    std::optional<PluckedString> string;
    if (in.waveform == Waveform::Pluck) string.emplace(rate / note.frequency, in.damping, noise);
    const bool bends = in.vibrato != 0 || in.glide != 1;
    const double glideTime = in.glideTime > 0 ? in.glideTime : std::max(note.length, 1e-3);
    // The defaults switch the filters off: at 1 `low` equals the sample, and at 0 `bottom` stays 0
    // and takes nothing away.
    const double lowpass = in.lowpass > 0 ? OnePoleCoefficient(in.lowpass, sampleRate_) : 1;
    const double highpass = in.highpass > 0 ? OnePoleCoefficient(in.highpass, sampleRate_) : 0;
    const double gain = in.volume * note.velocity;

    double step = note.frequency / rate;  // of the oscillator's phase per sample
    double phase = 0;
    double low = 0;
    double bottom = 0;
    for (std::size_t k = 0; k < count; ++k) {
        if (bends && k % kControlStep == 0) {
            const double t = static_cast<double>(k) / rate;
            const double slide = std::max(0.0, 1 - t / glideTime);
            const double wobble = in.vibrato / 12.0 * std::sin(2 * std::numbers::pi * in.vibratoRate * t);
            // Works in octaves, so the slide covers equal intervals in equal times: a glide of 2
            // starts at twice the pitch, is at 1.41 times halfway and ends at 1.
            step = note.frequency * std::exp2(std::log2(in.glide) * slide + wobble) / rate;
        }
        double sample;
        if (string) {
            sample = string->Next();
        } else if (in.waveform == Waveform::Noise) {
            sample = noise.Next();
        } else {
            sample = Oscillator(in.waveform, phase, in.duty);
            // Blends rather than adds: 0.25 gives three quarters tone and one quarter noise.
            if (in.noise > 0) sample += in.noise * (noise.Next() - sample);
            phase += step;
            if (phase >= 1) phase -= 1;
        }
        low += lowpass * (sample - low);
        bottom += highpass * (low - bottom);
        out[at] += static_cast<float>((low - bottom) * envelope.At(k) * gain);
        if (++at == out.size() && wrap) at = 0;
    }
}

void Synthesizer::AddEcho(const Score& score, std::vector<float>& out) const {
    const auto delay = static_cast<std::size_t>(std::llround(score.echoDelay * sampleRate_));
    if (delay == 0 || score.echoMix <= 0 || delay >= out.size()) return;
    const std::vector<float> dry = out;
    std::vector<float> wet(out.size(), 0.0f);
    // A looping clip's echoes come round from its end; a few passes settle them.
    const int passes = score.loop ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < out.size(); ++i) {
            const bool back = i < delay;
            if (back && !score.loop) continue;
            // With 1000 samples and a delay of 100, sample 30 takes its echo from 930, which an
            // earlier pass filled. Later samples read `wet` values already written in this pass,
            // which makes the echo repeat.
            const std::size_t from = back ? i + out.size() - delay : i - delay;
            wet[i] = score.echoFeedback * (dry[from] + wet[from]);
        }
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = dry[i] + score.echoMix * wet[i];
}

AudioClip Synthesizer::Render(const Score& score, std::string name) const {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = sampleRate_;
    if (score.loop) clip.samples.assign(static_cast<std::size_t>(std::llround(score.length * sampleRate_)), 0.0f);
    const bool wrap = score.loop && !clip.samples.empty();
    // A loop that rounds to no samples has nowhere to put its notes.
    if (score.loop && !wrap) return clip;

    std::uint32_t seed = 0x9E3779B9u;
    for (const Note& note : score.notes) {
        // Each note gets its own noise, yet the same score renders the same clip every time.
        seed = seed * 1664525u + 1013904223u;
        AddNote(score.instruments.at(note.instrument), note, seed, clip.samples, wrap);
    }
    AddEcho(score, clip.samples);

    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    // Quieter clips keep their level; a peak of 1.8 halves every sample.
    if (peak > kPeak)
        for (float& s : clip.samples) s *= kPeak / peak;
    return clip;
}

}  // namespace engine
