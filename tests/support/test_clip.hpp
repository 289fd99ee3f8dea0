#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace furrow_test {

// A short clip of one constant sample, named so a test can tell which sound played.
inline std::shared_ptr<const engine::AudioClip> TestClip(const std::string& name, float sample = 0.1f,
                                                         int sampleRate = 22050, std::size_t length = 220) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = sampleRate;
    clip->samples.assign(length, sample);
    return clip;
}

}  // namespace furrow_test
