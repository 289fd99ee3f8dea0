#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/vec2.hpp"

namespace engine {

// The primary pointer (mouse or first finger) and the keys of this frame.
struct Input {
    bool pointerDown = false;  // went down this frame
    bool pointerHeld = false;  // is down now
    bool pointerUp = false;    // went up this frame
    // Ended this frame without a release: the system took the touch (an edge swipe, the
    // notification shade, a palm). The press is over, but nothing is clicked or dropped.
    bool pointerCancelled = false;
    Vec2 pointerPosition;               // logical screen pixels, y down
    std::vector<std::string> keysDown;  // key names that went down this frame, e.g. "N", "F5"
    float wheel = 0;                    // mouse-wheel notches this frame, positive away from the player

    bool GetKeyDown(const std::string& key) const {
        return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end();
    }
    // Clears the edges once a game step has seen them, before more events are read.
    void BeginFrame() {
        pointerDown = false;
        pointerUp = false;
        pointerCancelled = false;
        keysDown.clear();
        wheel = 0;
    }
};

}  // namespace engine
