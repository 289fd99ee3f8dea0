#pragma once

namespace furrow {

// How the barn, the coop and the care mini-game play.
struct LivestockTuning {
    float startTimeBtwSpawns = 0.4f;  // seconds between two foam bubbles while brushing
};

}  // namespace furrow
