#include "game/scene/content_sections.hpp"

namespace furrow {

// The barn, the coop and the care mini-game.
LivestockTuning ReadLivestockTuning(ContentEntry entry) {
    LivestockTuning tuning;
    tuning.startTimeBtwSpawns = entry.Positive("startTimeBtwSpawns");
    entry.Done();
    return tuning;
}

}  // namespace furrow
