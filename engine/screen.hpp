#pragma once

namespace engine {

// The screen the game is shown on, as its platform reports it.
struct Screen {
    float width = 1280;    // CSS pixels (the desktop's window points), the finger's units
    float height = 720;    // CSS pixels
    float pixelRatio = 1;  // device pixels per CSS pixel
};

}  // namespace engine
