/*
 * Counts what the hub reports and judges achievements from those counts once a frame, so an event
 * handler only has to raise a number. Start loads the saved progress before it listens or draws,
 * because the stored day decides whether the stored requests still hold. The methods that alter
 * `progress` end in Changed, which gathers a frame's changes into one write. FillOrder also alters
 * the hub's bag and money, and so asks the hub to save as well.
 */
#include "game/core/progress_keeper.hpp"

#include <algorithm>
#include <iterator>

#include "engine/engine.hpp"
#include "engine/saturating_add.hpp"
#include "game/activities/cave_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/persistence/progress_file.hpp"
#include "game/shop/order_generator.hpp"

namespace furrow {
namespace {

// The position here is the season number handed to OrderGenerator, so "Autumn" gives 2; reordering
// the names changes what is drawn.
constexpr const char* kSeasonOrder[] = {"Spring", "Summer", "Autumn", "Winter"};

// A name outside the table gives 0, the same as Spring, so the result is a valid index for any
// text.
std::size_t SeasonIndex(const std::string& season) {
    const auto found = std::find(std::begin(kSeasonOrder), std::end(kSeasonOrder), season);
    return found == std::end(kSeasonOrder) ? 0 : static_cast<std::size_t>(found - std::begin(kSeasonOrder));
}

// Saturates, so a counter at the largest 32-bit value stays there instead of turning negative.
void Count(std::int32_t& counter, std::int32_t by = 1) { counter = engine::SaturatingAdd(counter, by); }

}  // namespace

void ProgressKeeper::Start() {
    progress = ProgressFile::Load(engine().platform.files(), engine().log);
    GameManager& game = *GameManager::Buat();
    game.OnGathered.AddListener(lifetime(), [this](const Item& item) { Gathered(item); });
    game.OnNextDay.AddListener(lifetime(), [this] { NightFalls(); });
    DrawTodaysOrders();
}

void ProgressKeeper::Update() {
    const GameManager& game = *GameManager::Buat();
    const CaveController* cave = CaveController::Buat();
    // The floor counts only while the cave's content is active, and the record only rises: with 7
    // stored, floor 5 changes nothing and floor 8 is kept.
    if (cave && game.caveContent && game.caveContent->activeInHierarchy() &&
        cave->floor > progress.statistics.deepestFloor) {
        progress.statistics.deepestFloor = cave->floor;
        Changed();
    }
    // Runs every frame because the animal counts change without any event reaching this class.
    CheckAchievements();
}

void ProgressKeeper::DrawTodaysOrders() {
    const GameManager& game = *GameManager::Buat();
    DailyOrders& orders = progress.orders;
    // Season and date come round again, but daysPlayed has grown by then, so the three together
    // name one day. Returning here also keeps the filled marks when the game is reloaded on the
    // same day.
    if (orders.season == game.season && orders.date == game.date && orders.dayNumber == progress.statistics.daysPlayed)
        return;
    orders.season = game.season;
    orders.date = game.date;
    orders.dayNumber = progress.statistics.daysPlayed;
    orders.requests =
        OrderGenerator(orderValues).Draw(progress.farm, orders.dayNumber, SeasonIndex(game.season), game.date);
    Changed();
}

// One slot holds one piece, so the matching slots are the amount; empty slots are null and are
// skipped.
std::int32_t ProgressKeeper::InBag(const std::string& item) {
    const auto& slots = GameManager::Buat()->bagData->itemSlot;
    return static_cast<std::int32_t>(
        std::count_if(slots.begin(), slots.end(), [&](const Item* i) { return i && i->name == item; }));
}

const Item* ProgressKeeper::OfferedItem(const std::string& name) const {
    for (const auto& season : orderValues.seasonItems)
        for (const Item* item : season)
            if (item->name == name) return item;
    return nullptr;
}

// All refusals come before the first change, so a refused order leaves bag, money and progress as
// they were. An index past the end returns false without a notice.
bool ProgressKeeper::FillOrder(std::size_t i) {
    GameManager& game = *GameManager::Buat();
    std::vector<Order>& requests = progress.orders.requests;
    if (i >= requests.size()) return false;
    Order& order = requests[i];
    const auto refuse = [&game](const std::string& why) {
        game.Refuse(why);
        return false;
    };
    if (order.filled) return refuse("This order is filled; new ones come tomorrow");
    if (InBag(order.item) < order.count)
        return refuse("Bring " + std::to_string(order.count) + " " + order.item + " in your bag for this order");
    BagData& bag = *game.bagData;
    std::int32_t left = order.count;
    // InBag has shown that enough pieces exist, so `left` reaches 0: for a count of 2 it goes 2,
    // 1, 0, and further pieces stay in the bag.
    for (std::size_t slot = 0; slot < bag.itemSlot.size() && left > 0; ++slot)
        if (bag.itemSlot[slot] && bag.itemSlot[slot]->name == order.item) {
            bag.ClearItemSlot(slot);
            --left;
        }
    FarmStatistics& stats = progress.statistics;
    // Must run before this order is marked filled: no filled order yet means it is the day's
    // first. Three orders filled in one day add 3 to ordersFilled but 1 to orderDays.
    if (std::none_of(requests.begin(), requests.end(), [](const Order& o) { return o.filled; })) Count(stats.orderDays);
    order.filled = true;
    Count(stats.ordersFilled);
    Count(stats.moneyEarned, order.reward);
    game.money = engine::SaturatingAdd(game.money, order.reward);
    game.PlaySound(game.buySound);
    game.OnUiUpdate.Invoke();
    game.Saving();
    Changed();
    return true;
}

// A crop gathered for the first time gets a new entry that starts at 0. Items of other types
// return early and cause no write.
void ProgressKeeper::Gathered(const Item& item) {
    FarmStatistics& stats = progress.statistics;
    if (item.itemType == "Crop") Count(stats.crops[item.name]);
    else if (item.itemType == "Fishing") Count(stats.fish);
    else if (item.itemType == "Mine") Count(stats.ore);
    else return;
    Changed();
}

// The hub has turned the date but not yet paid the shipping box: its sum is the night's takings.
void ProgressKeeper::NightFalls() {
    FarmStatistics& stats = progress.statistics;
    // Raised before the draw, which stamps the requests with this number; drawn first, they would
    // carry the old day and be replaced at the next call.
    Count(stats.daysPlayed);
    if (const ShippingBoxData* box = GameManager::Buat()->shippingBoxData) Count(stats.moneyEarned, box->Sum());
    DrawTodaysOrders();
    Changed();
}

std::int32_t ProgressKeeper::Measure(AchievementMeasure measure) const {
    const FarmStatistics& s = progress.statistics;
    switch (measure) {
        case AchievementMeasure::Crops: {
            // Summed in 64 bits and clamped at the end: two crops at 2,000,000,000 each give
            // 2,147,483,647, not an overflow.
            std::int64_t all = 0;
            for (const auto& [name, count] : s.crops) all += count;
            return engine::ClampToInt32(all);
        }
        case AchievementMeasure::CropsOfOneKind: {
            std::int32_t most = 0;
            for (const auto& [name, count] : s.crops) most = std::max(most, count);
            return most;
        }
        case AchievementMeasure::Fish:
            return s.fish;
        case AchievementMeasure::Ore:
            return s.ore;
        // Read live from the herd, so unlike the stored counters this value can fall again.
        case AchievementMeasure::Animals: {
            const LivestockData* livestock = GameManager::Buat()->livestockData;
            return livestock ? engine::SaturatingAdd(livestock->cow, livestock->chicken) : 0;
        }
        case AchievementMeasure::CaveFloor:
            return s.deepestFloor;
        case AchievementMeasure::MoneyEarned:
            return s.moneyEarned;
        case AchievementMeasure::OrdersFilled:
            return s.ordersFilled;
        case AchievementMeasure::OrderDays:
            return s.orderDays;
        case AchievementMeasure::DaysPlayed:
            return s.daysPlayed;
    }
    return 0;
}

// Achievements are known by name alone, so one renamed in the content counts as not yet earned.
bool ProgressKeeper::Earned(const std::string& name) const {
    return std::find(progress.achievements.begin(), progress.achievements.end(), name) != progress.achievements.end();
}

void ProgressKeeper::CheckAchievements() {
    for (const Achievement& a : achievements) {
        if (Earned(a.name) || Measure(a.measure) < a.atLeast) continue;
        // Recorded before the listeners run, so one that asks Earned gets true, and the next frame
        // does not announce it again. Nothing here removes a name, even if the measure falls below
        // `atLeast` later.
        progress.achievements.push_back(a.name);
        OnEarned.Invoke(a.name);
        Changed();
    }
}

// Many changes in one frame (a whole field harvested at once) cost one write.
void ProgressKeeper::Changed() {
    if (writeQueued_) return;
    writeQueued_ = true;
    scene().RunAtEndOfFrame(lifetime(), [this] {
        // Cleared before writing, so that a later change can queue the next write.
        writeQueued_ = false;
        // The hub's `saving` is read when the frame ends, not when the change is made. While it is
        // off, the change stays in memory and goes out with a later write.
        if (GameManager::Buat()->saving) ProgressFile::Save(engine().platform.files(), engine().log, progress);
    });
}

}  // namespace furrow
