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

// At most one counter rises per frame; a stage whose counter already stands at its sum
// hands over to the next within the same frame, so empty categories take no time.
void IncomeCounterController::CountStep() {
    const ShippingBoxData& box = *shippingBoxData;
    const struct {
        std::int32_t& counter;
        std::int32_t target;
    } stages[] = {{crop, box.cropSum},       {produce, box.produceSum}, {mine, box.mineSum},
                  {fishing, box.fishingSum}, {other, box.otherSum},     {total, box.allSum}};
    while (flow < kFinished) {
        auto& [counter, target] = stages[flow - 1];
        if (counter < target) {
            counter = std::min(counter + growthRate, target);
            return;
        }
        // Reached; a counter above its sum (the sums were emptied under a running count)
        // counts as reached too, so the screen is never left waiting on it.
        ++flow;
    }
}

}  // namespace furrow
