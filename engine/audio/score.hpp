#pragma once

#include <vector>

#include "engine/audio/instrument.hpp"
#include "engine/audio/note.hpp"

namespace engine {

// What the synthesizer renders: instruments and the notes they play. A looping score
// lasts exactly `length` seconds and comes round to its start; any other score lasts
// until its last note has died away.
struct Score {
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
    double length = 0;
    bool loop = false;
    // A soft echo over the whole mix: delay in seconds, feedback and wet share, 0..1.
    float echoDelay = 0;
    float echoFeedback = 0;
    float echoMix = 0;
};

}  // namespace engine
