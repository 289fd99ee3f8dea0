/*
 * Paces drawing by a single due time, next_, which only Drew moves on.
 */
#include "engine/frame_pacer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// Held to at least 1, because interval() divides by it.
void FramePacer::SetFrameRate(int framesPerSecond) { frameRate_ = std::max(1, framesPerSecond); }

bool FramePacer::Due(double now) const { return now >= next_ - interval() / 5; }

double FramePacer::WaitFrom(double now) const { return std::max(0.0, next_ - now); }

void FramePacer::Drew(double now) {
    next_ += interval();
    if (std::abs(next_ - now - interval()) > interval() / 2) next_ = now + interval();
}

}  // namespace engine
