#pragma once

namespace engine {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// The window size that shows the whole `logical` screen on a display whose usable area
// (the screen less its task bars) is `area`, with `frame` pixels of title bar and borders
// around it: the logical size itself when it fits, else the largest size of the same
// shape that does, so the picture is scaled down whole rather than cut off.
WindowSize FitWindow(WindowSize logical, WindowSize area, WindowSize frame);

}  // namespace engine
