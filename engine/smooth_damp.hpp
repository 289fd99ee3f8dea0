#pragma once

#include <algorithm>

namespace engine {

// One step of critically damped smoothing from `current` toward `target`, with no speed
// limit. `velocity` is the state the steps share; `smoothTime` is roughly the time to
// reach the target (at least 0.0001 s); `deltaTime` is the step. The polynomial stands in
// for exp(-x), close enough for frame-sized steps. A step that would carry past the
// target stops on it, at rest, so the motion never overshoots.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    const float next = target + (change + temp) * decay;
    const bool passed = (current < target && next > target) || (current > target && next < target);
    if (!passed) return next;
    velocity = 0;
    return target;
}

}  // namespace engine
