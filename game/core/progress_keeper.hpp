#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "game/core/achievement.hpp"
#include "game/core/game_manager_event.hpp"
#include "game/persistence/player_progress.hpp"
#include "game/shop/order_values.hpp"

namespace furrow {

struct Item;

// Keeps the farm's progress (progress.json): the orders board's requests of the day, the
// statistics and the achievements. It counts what the hub reports (items gathered, the
// nights and their sales) and what it sees (animals kept, the cave's depth), draws the
// board's requests each morning, and writes the file at the end of a frame that changed it.
// Put it on the hub's object after the hub, so the save has been read when it starts.
class ProgressKeeper : public engine::Component {
public:
    OrderValues orderValues;                // how requests are drawn; set by the scene
    std::vector<Achievement> achievements;  // every achievement of the content, in order
    PlayerProgress progress;                // as read at start and kept since
    GameManagerEvent OnEarned;              // an achievement was earned; the argument is its name

    // Reads the file, draws today's requests unless the file holds them, and listens to the hub.
    void Start() override;
    // Notes the animals and the cave's depth, and what they earn.
    void Update() override;

    // Hands request `i` over from the bag: its pieces leave the bag, its reward is paid and
    // it is marked filled, and the game and the progress are saved. A request already
    // filled, or one the bag holds too few pieces for, is refused with a notice. True when
    // handed over.
    bool FillOrder(std::size_t i);
    // The record of an item the board may ask for, or null.
    const Item* OfferedItem(const std::string& name) const;
    // Today's requests: drawn anew if the ones kept are of another day.
    void DrawTodaysOrders();
    // The current value of what an achievement counts.
    std::int32_t Measure(AchievementMeasure measure) const;
    bool Earned(const std::string& name) const;
    // The pieces of `item` the bag holds.
    static std::int32_t InBag(const std::string& item);

private:
    void Gathered(const Item& item);
    void NightFalls();
    void CheckAchievements();
    void Changed();

    bool writeQueued_ = false;
};

}  // namespace furrow
