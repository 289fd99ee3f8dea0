#pragma once

namespace furrow {

// The layers of the HUD animator: each part of the screen that animates on its own.
enum HudLayer : int {
    kNextDayLayer = 0,  // the next-day screen: "NextDay" opens it, "NextDayClose" closes it
};

}  // namespace furrow
