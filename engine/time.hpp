#pragma once

#include <cstdint>

namespace engine {

// Frame time. `deltaTime` is scaled by `timeScale`; the unscaled values are not. While the
// scene is paused the scaled values stand still and the unscaled ones run on.
struct Time {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    std::uint64_t frameCount = 0;

    void Advance(float realDt, bool paused = false) {
        unscaledDeltaTime = realDt;
        deltaTime = paused ? 0 : realDt * timeScale;
        time += deltaTime;
        unscaledTime += realDt;
        ++frameCount;
    }
};

}  // namespace engine
