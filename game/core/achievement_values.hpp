#pragma once

#include <vector>

#include "game/core/achievement.hpp"

namespace furrow {

// The achievements of the content file and how long the banner of one just earned shows.
struct AchievementValues {
    float bannerSeconds = 3;        // real seconds the banner stays, unless tapped away
    std::vector<Achievement> list;  // in the order the statistics page shows them
};

}  // namespace furrow
