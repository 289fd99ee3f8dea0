#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/score.hpp"

namespace engine {

// Reads the text formats the synthesizer's data is written in. A fault throws
// std::runtime_error naming the file and the line: "music/spring.txt:12: ...".
//
// A tune, one statement a line ('#' at the start of a word begins a comment):
//   tempo 120                                  beats per minute
//   length 64                                  loop length in beats (default: longest track)
//   echo 0.75 0.3 0.25                         delay in beats, feedback, wet share
//   instrument lead square duty=0.25 volume=0.3 attack=0.01 ...   (see Instrument)
//   pattern hook: C5:1 E5 G5:2 r:1 C4+E4+G4:2@0.6
//   track lead: hook hook^5 hook*2
// A pattern is notes in order, NOTE:BEATS, where a missing length repeats the one
// before, r is a rest, + joins a chord and @ sets a velocity. A track plays patterns
// one after another from the loop's start, ^N transposed by N semitones, *N N times.
//
// Sound effects, one layer a line; the layers of one name sound together:
//   door sine pitch=180 to=90 length=0.08 delay=0.2 decay=0.05 sustain=0 ...
// pitch slides to `to` over the layer's length; delay starts the layer later.
class ScoreReader {
public:
    static Score ReadTune(std::string_view text, const std::string& file);
    static std::vector<std::pair<std::string, Score>> ReadSounds(std::string_view text, const std::string& file);
};

}  // namespace engine
