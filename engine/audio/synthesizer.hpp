#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/score.hpp"

namespace engine {

// Renders scores into mono clips: tones (sine, triangle, square, saw) with envelope,
// vibrato, glide and filters, plucked strings (Karplus-Strong) and filtered noise.
// Rendering is deterministic: the same score always gives the same samples.
class Synthesizer {
public:
    explicit Synthesizer(int sampleRate = 22050) : sampleRate_(sampleRate) {}

    // A looping score's clip is exactly its length, and whatever sounds past the end
    // (release tails, echoes) comes round to the start, so the end joins the start.
    AudioClip Render(const Score& score, std::string name) const;
    int sampleRate() const { return sampleRate_; }

private:
    void AddNote(const Instrument& instrument, const Note& note, std::uint32_t seed, std::vector<float>& out,
                 bool wrap) const;
    void AddEcho(const Score& score, std::vector<float>& out) const;

    int sampleRate_;
};

}  // namespace engine
