#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace furrow {

// One request on the town's orders board.
struct Order {
    std::string item;         // the catalogue name of the item asked for
    std::int32_t count = 0;   // pieces asked for, 1 or more
    std::int32_t reward = 0;  // G paid for them, above what the shipping box would pay
    bool filled = false;      // handed over today
};

// The board's requests and the day they were drawn for.
struct DailyOrders {
    std::string season;          // "Spring" ... "Winter" of the day drawn; empty: none drawn yet
    std::int32_t date = 0;       // its day of the month, 1 to 30
    std::int32_t dayNumber = 0;  // days played when they were drawn, so a later year draws anew
    std::vector<Order> requests;
};

// What the player has done on this farm, counted for the statistics and achievements.
struct FarmStatistics {
    std::map<std::string, std::int32_t> crops;  // crops harvested, by produce name
    std::int32_t fish = 0;                      // fish landed
    std::int32_t ore = 0;                       // stones and ores dug in the cave
    std::int32_t moneyEarned = 0;               // G paid by the shipping box and the orders board
    std::int32_t daysPlayed = 0;                // nights slept since this farm's progress began
    std::int32_t ordersFilled = 0;              // requests of the board handed over
    std::int32_t orderDays = 0;                 // days on which at least one request was handed over
    std::int32_t deepestFloor = 0;              // the deepest cave floor reached, 0 before the cave
};

// Everything kept in "progress.json" beside the save, never in the save itself: the
// board's requests, the achievements earned and the statistics. It belongs to one farm.
struct PlayerProgress {
    std::uint32_t farm = 0;  // seeds this farm's orders; drawn once when its progress begins
    DailyOrders orders;
    std::vector<std::string> achievements;  // names of those earned, in the order earned
    FarmStatistics statistics;
};

}  // namespace furrow
