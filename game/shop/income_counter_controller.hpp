#pragma once

#include <array>
#include <cstdint>

#include "engine/component.hpp"

namespace engine {
class Label;
}

namespace furrow {

class ShippingBoxData;

// The next-day screen's six numbers: the day's sales by category, counted up one after
// another (crops, produce, mine, fishing, other, then the total), one step per frame.
// A step is `growthRate`, or more for a large sum, so that every counter reaches its sum
// within kMostFramesPerCount frames and the screen shows the whole of what the night pays.
class IncomeCounterController : public engine::Component {
public:
    static constexpr std::int32_t kFinished = 7;  // the `flow` stage after the total
    static constexpr std::int64_t kMostFramesPerCount = 30;

    ShippingBoxData* shippingBoxData = nullptr;
    engine::Label* cropsText = nullptr;
    engine::Label* produceText = nullptr;
    engine::Label* mineText = nullptr;
    engine::Label* fishingText = nullptr;
    engine::Label* otherText = nullptr;
    engine::Label* totalText = nullptr;
    std::int32_t growthRate = 1;  // how much a running counter rises per frame
    std::int32_t crop = 0;
    std::int32_t produce = 0;
    std::int32_t mine = 0;
    std::int32_t fishing = 0;
    std::int32_t other = 0;
    std::int32_t total = 0;
    bool animsNextDay = false;
    std::int32_t flow = 1;

    // Writes the labels as they stand, then takes one step of the count-up if running.
    void Update() override;

    // Starts the count-up; the next-day screen calls it when it shows the income.
    void AnimNextDay();
    // Back to six zeros at stage 1, not counting; called when the screen closes.
    void resetIncomUI();
    // Every counter has reached its sum (the screen may go on to the new day).
    bool finished() const { return flow == kFinished; }
    // Ends the count at once with every counter at its sum; the screen calls it when the
    // night's time runs out first (at a low frame rate), so what it shows is what it pays.
    void FinishCount();

private:
    struct Stage {
        std::int32_t& counter;
        std::int32_t target;
    };
    // The six counters with their sums, in the order they count.
    std::array<Stage, 6> Stages();
    void WriteLabels();
    void CountStep();
};

}  // namespace furrow
