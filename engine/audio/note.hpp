#pragma once

#include <cstddef>

namespace engine {

// One sounded note of a score; times in seconds.
struct Note {
    double start = 0;
    double length = 0;  // how long it is held; the instrument's release follows
    float frequency = 440;
    float velocity = 1;
    std::size_t instrument = 0;  // index into the score's instruments
};

}  // namespace engine
