#include "engine/platform/sdl/window_fit.hpp"

#include <algorithm>

namespace engine {

WindowSize FitWindow(WindowSize logical, WindowSize area, WindowSize frame) {
    const int roomW = area.width - frame.width;
    const int roomH = area.height - frame.height;
    // No usable area known (or none left): the logical size, as before.
    if (roomW <= 0 || roomH <= 0) return logical;
    if (roomW >= logical.width && roomH >= logical.height) return logical;
    // Whole pixels of the same shape: the tighter side decides, the other follows it down.
    const bool heightBound = static_cast<long>(roomH) * logical.width < static_cast<long>(roomW) * logical.height;
    if (heightBound) return {std::max(1, roomH * logical.width / logical.height), roomH};
    return {roomW, std::max(1, roomW * logical.height / logical.width)};
}

}  // namespace engine
