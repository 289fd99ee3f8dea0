/*
 * Turns the new-game section of the content into a NewGameValues, checking the values as they are
 * read. ReadNewGame takes the clock, weather, money and level fields itself, then builds the name
 * rules from the catalogue and passes a child entry to one reader each for storage, bag, livestock
 * and farm. Those readers fill separate parts of the same result. Each entry is closed with Done
 * after its last field, so a field that nobody read is refused.
 */
#include <algorithm>
#include <array>

#include "game/items/mirror_entry.hpp"
#include "game/scene/content_names.hpp"
#include "game/scene/content_sections.hpp"

namespace furrow {
namespace {

const TextList kDays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const TextList kWeathers{"Sunny", "Rainy", "Snowy"};
const TextList kAmPm{"AM", "PM"};
const TextList kDirtStats{"Flat", "Dry", "Wet"};
const TextList kFarmBlocks{"A", "B", "C", "D", "E"};

// Mirror list lengths the containers and the save record are built around.
constexpr std::size_t kContainerSlots = 15;
constexpr std::size_t kBagToolSlots = 6;
constexpr std::size_t kBagItemNames = 9;
constexpr std::size_t kItemSlotsPerBagLevel = 3;
constexpr std::size_t kFeedingPlaces = 3;
constexpr std::size_t kPlotsPerBlock = 9;

// An empty slot holds nothing: a count beside "Kosong" would come back as a phantom.
void CheckEmptySlotsHoldNothing(const ContentEntry& entry, const std::string& countKey, const TextList& names,
                                const std::vector<std::int32_t>& counts) {
    // The length of names bounds the index into counts, so both lists must be equally long;
    // ReadSlots asks for them with one shared length. With "Kosong" at index 4 and a count of 2
    // there, the failure names index 4 of the count list.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == kKosong && counts[i] != 0) entry.FailAt(countKey, i, "an empty slot must count 0");
    }
}

// A container's parallel name and count lists.
void ReadSlots(ContentEntry& entry, const std::string& nameKey, const std::string& countKey, std::size_t length,
               const NameRule& rule, TextList& names, std::vector<std::int32_t>& counts) {
    names = Names(entry, nameKey, length, rule);
    counts = entry.Ints(countKey, length, 0);
    CheckEmptySlotsHoldNothing(entry, countKey, names, counts);
}

void ReadStorage(ContentEntry entry, const NameRules& rules, NewGameValues& game) {
    ReadSlots(entry, "toolsBoxName", "toolsBoxSum", kContainerSlots, rules.tool, game.toolsBoxName, game.toolsBoxSum);
    ReadSlots(entry, "shelfName", "shelfSum", kContainerSlots, rules.item, game.shelfName, game.shelfSum);
    ReadSlots(entry, "shippingBoxName", "shippingBoxSum", kContainerSlots, rules.item, game.shippingBoxName,
              game.shippingBoxSum);
    ReadSlots(entry, "bagToolsName", "bagToolsSum", kBagToolSlots, rules.tool, game.bagToolsName, game.bagToolsSum);
    // The bag's item names have no count list beside them in NewGameValues, so they skip ReadSlots
    // and its empty-slot check.
    game.bagItemName = Names(entry, "bagItemName", kBagItemNames, rules.item);
    // The true lets the hand be empty. The hand is a single name and count rather than a pair of
    // lists, so the empty check is repeated for it below.
    game.equipName = Name(entry, "equipName", rules.tool, true);
    game.equipSum = entry.Int("equipSum", 0);
    if (game.equipName == kKosong && game.equipSum != 0) entry.Fail("equipSum", "an empty hand must count 0");
    entry.Done();
}

void ReadBag(ContentEntry entry, const NameRules& rules, NewGameValues& game) {
    game.bagLevel = entry.Int("level", 1, 3);
    // The level must be read first because it sets how many slots are expected: level 1 asks for 3
    // names, level 2 for 6 and level 3 for 9.
    game.bagItemSlot = Names(entry, "itemSlot", kItemSlotsPerBagLevel * std::size_t(game.bagLevel), rules.item);
    entry.Done();
}

void ReadLivestock(ContentEntry entry, const NameRules& rules, NewGameValues& game) {
    // Animal counts stop at kAnimalSlots, while the food stocks below have only a lower bound.
    game.cow = entry.Int("cow", 0, kAnimalSlots);
    game.chicken = entry.Int("chicken", 0, kAnimalSlots);
    game.cowFoodStock = entry.Int("cowFoodStock", 0);
    game.chickenFoodStock = entry.Int("chickenFoodStock", 0);
    game.cowPlaceFood = entry.Bools("cowPlaceFood", kFeedingPlaces);
    game.chickenPlaceFood = entry.Bools("chickenPlaceFood", kFeedingPlaces);
    // An animal whose life counter starts at 0 would be lost as soon as the scene runs.
    game.cowLiveTime = entry.Int("cowLiveTime", 1);
    game.chickenLiveTime = entry.Int("chickenLiveTime", 1);
    game.cowProduce = Name(entry, "cowProduce", rules.item, false);
    game.chickenProduce = Name(entry, "chickenProduce", rules.item, false);
    entry.Done();
}

template <class T>
std::array<T, kPlotsPerBlock> Plots(const std::vector<T>& values) {
    std::array<T, kPlotsPerBlock> plots{};
    // std::copy does not check the destination, so more than nine values would write past the
    // array. The callers read their lists with kPlotsPerBlock for that reason.
    std::copy(values.begin(), values.end(), plots.begin());
    return plots;
}

void ReadFarm(ContentEntry entry, const NameRules& rules, NewGameValues& game) {
    // The position in kFarmBlocks is also the index in game.farm, so block "C" fills farm[2];
    // reordering the letters would move the plots. The five blocks are read whatever totalFarm
    // says.
    for (std::size_t block = 0; block < kFarmBlocks.size(); ++block) {
        ContentEntry plots = entry.Child(kFarmBlocks[block]);
        FarmBlockValues& values = game.farm[block];
        values.plantName = Plots(Names(plots, "plantName", kPlotsPerBlock, rules.plant));
        values.dirtStat = Plots(plots.WordList("dirtStat", kPlotsPerBlock, kDirtStats));
        values.dayGrow = Plots(plots.Ints("dayGrow", kPlotsPerBlock, 0));
        plots.Done();
    }
    entry.Done();
}

}  // namespace

NewGameValues ReadNewGame(ContentEntry entry, const Catalogue& catalogue) {
    NewGameValues game;
    SaveData& hub = game.hub;
    hub.season = entry.Word("season", kContentSeasons);
    hub.date = entry.Int("date", 1, 30);
    hub.day = entry.Word("day", kDays);
    hub.amPM = entry.Word("amPM", kAmPm);
    hub.timeMinut = entry.Int("timeMinut", 0, 50);
    // The range alone would let 35 through; 35 % 10 leaves 5 and fails, while 0, 10 and so on up
    // to 50 pass. The clock moves in ten-minute steps.
    if (hub.timeMinut % 10 != 0) entry.Fail("timeMinut", "must be a multiple of 10");
    hub.timeHour = entry.Int("timeHour", 0, 12);
    hub.weather = entry.Word("weather", kWeathers);
    hub.money = entry.Int("money", 0);
    hub.houseLevel = entry.Int("houseLevel", 1, 2);
    hub.totalFarm = entry.Int("totalFarm", 1, 5);
    game.timeSpeed = entry.Positive("timeSpeed");
    game.saving = entry.Bool("saving");
    const NameRules rules = RulesFor(catalogue);
    ReadStorage(entry.Child("storage"), rules, game);
    ReadBag(entry.Child("bag"), rules, game);
    ReadLivestock(entry.Child("livestock"), rules, game);
    ReadFarm(entry.Child("farm"), rules, game);
    // Done has to follow the four Child calls, or their sections would still count as unread.
    entry.Done();
    return game;
}

}  // namespace furrow
