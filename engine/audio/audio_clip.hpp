#pragma once

#include <string>
#include <vector>

namespace engine {

// Mono samples in -1..1 at `sampleRate`.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    float length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0;
    }
};

}  // namespace engine
