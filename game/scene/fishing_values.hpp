#pragma once

#include <vector>

namespace furrow {

struct Item;

// The tuning of the reeling game and the catches it can land (only the first three of
// `fishReaward` are ever won), and where the fish and the hook wait on a new game's first
// trip (later trips start where the last one ended). Records point into the content's catalogue.
struct FishingValues {
    std::vector<Item*> fishReaward;
    float timerMultiplicator = 3;
    float smoothMotion = 1;
    float hookSize = 0.1f;
    float hookPower = 5;
    float hookPullPower = 0.01f;
    float hookGravityPower = 0.005f;
    float hookProgressDegradationPower = 0.1f;
    float fishPosition = 0;
    float hookPosition = 0;
};

}  // namespace furrow
