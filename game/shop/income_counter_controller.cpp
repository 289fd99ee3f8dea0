#include "game/shop/income_counter_controller.hpp"

#include <algorithm>
#include <string>

#include "engine/ui/label.hpp"
#include "game/items/shipping_box_data.hpp"

namespace furrow {

void IncomeCounterController::Update() {
    // The labels show the counters as they stood at the start of the frame.
    WriteLabels();
    if (animsNextDay) CountStep();
}

void IncomeCounterController::AnimNextDay() { animsNextDay = true; }

void IncomeCounterController::resetIncomUI() {
    crop = produce = mine = fishing = other = total = 0;
    flow = 1;
    animsNextDay = false;
}

void IncomeCounterController::WriteLabels() {
    cropsText->text = std::to_string(crop);
    produceText->text = std::to_string(produce);
    mineText->text = std::to_string(mine);
    fishingText->text = std::to_string(fishing);
    otherText->text = std::to_string(other);
    totalText->text = std::to_string(total);
}

std::array<IncomeCounterController::Stage, 6> IncomeCounterController::Stages() {
    const ShippingBoxData& box = *shippingBoxData;
    return {{{crop, box.cropSum},
             {produce, box.produceSum},
             {mine, box.mineSum},
             {fishing, box.fishingSum},
             {other, box.otherSum},
             {total, box.allSum}}};
}

// At most one counter rises per frame; a stage whose counter already stands at its sum
// hands over to the next within the same frame, so empty categories take no time.
void IncomeCounterController::CountStep() {
    const auto stages = Stages();
    while (flow < kFinished) {
        const auto& [counter, target] = stages[static_cast<std::size_t>(flow - 1)];
        if (counter < target) {
            // Counted wide: a sum near the 32-bit limit must not carry the counter past it.
            const std::int64_t step =
                std::max<std::int64_t>(growthRate, (target + kMostFramesPerCount - 1) / kMostFramesPerCount);
            counter = static_cast<std::int32_t>(std::min<std::int64_t>(counter + step, target));
            return;
        }
        // Reached; a counter above its sum (the sums were emptied under a running count)
        // counts as reached too, so the screen is never left waiting on it.
        ++flow;
    }
}

void IncomeCounterController::FinishCount() {
    for (const auto& [counter, target] : Stages()) counter = target;
    flow = kFinished;
}

}  // namespace furrow
