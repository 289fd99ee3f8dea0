#include "engine/audio/plucked_string.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

PluckedString::PluckedString(double period, float damping, WhiteNoise& noise)
    : line_(static_cast<std::size_t>(std::max(2.0, std::floor(period)))), damping_(damping) {
    // The averaging adds half a sample to the line; the all-pass makes up the rest.
    const double delay = std::max(period, 2.0) - static_cast<double>(line_.size()) + 0.5;
    allpass_ = (1 - delay) / (1 + delay);
    // Without its mean the burst leaves no offset behind as it dies.
    double mean = 0;
    for (float& s : line_) mean += s = noise.Next();
    mean /= static_cast<double>(line_.size());
    for (float& s : line_) s -= static_cast<float>(mean);
}

double PluckedString::Next() {
    const std::size_t next = pos_ + 1 == line_.size() ? 0 : pos_ + 1;
    const double out = line_[pos_];
    const double averaged = damping_ * 0.5 * (out + line_[next]);
    const double tuned = allpass_ * averaged + lastIn_ - allpass_ * lastOut_;
    lastIn_ = averaged;
    lastOut_ = tuned;
    line_[pos_] = static_cast<float>(tuned);
    pos_ = next;
    return out;
}

}  // namespace engine
