#pragma once

#include <cstdint>
#include <string>

namespace furrow {

// What an achievement counts, each read from the farm's statistics or its state.
enum class AchievementMeasure {
    Crops,           // crops harvested, all kinds together
    CropsOfOneKind,  // crops harvested of the kind harvested most
    Fish,            // fish landed
    Ore,             // stones and ores dug
    Animals,         // cows and chickens kept now
    CaveFloor,       // the deepest cave floor reached
    MoneyEarned,     // G paid by the shipping box and the orders board
    OrdersFilled,    // requests of the orders board handed over
    OrderDays,       // days on which a request was handed over
    DaysPlayed,      // nights slept on this farm
};

// One achievement of the content file: earned once, when its measure first reaches `atLeast`.
struct Achievement {
    std::string name;  // what the banner and the statistics page show
    AchievementMeasure measure = AchievementMeasure::Crops;
    std::int32_t atLeast = 1;  // the measure's value that earns it, 1 or more
};

}  // namespace furrow
