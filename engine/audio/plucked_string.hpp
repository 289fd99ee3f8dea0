#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/white_noise.hpp"

namespace engine {

// A plucked string (Karplus-Strong): a burst of noise circulating in a delay line one
// period long, averaged on every pass so that it mellows and dies away. A first-order
// all-pass supplies the fraction of a sample the period needs to be in tune.
class PluckedString {
public:
    // `period` in samples; `damping` is the share of energy kept on each pass.
    PluckedString(double period, float damping, WhiteNoise& noise);
    double Next();

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
    double damping_;
    double allpass_ = 0;
    double lastIn_ = 0;
    double lastOut_ = 0;
};

}  // namespace engine
