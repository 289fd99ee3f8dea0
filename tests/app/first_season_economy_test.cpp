// Whether the farm is worth tending, measured by playing it: a program drives the headless
// game through its interactive answers at 60 frames a second. The farmer sows the two open
// blocks with the starting seeds, buys seeds from what the harvests earn, waters every plot
// every day and ships every harvest, at one of two paces: a brisk one (a tap every half
// second, in bed once the day's work is done) or a slow one, as a new player plays (a tap
// every second and a half, a long read of every shop and box, which hold the game's time,
// and the day kept until night falls at eight). The fisher takes the rod to the beach, reels as
// a person does (holding while the fish is above the hook, seeing it a fifth of a second
// late) and ships every bagful, for the same real time the farmer's first week took.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/angler.hpp"
#include "tests/app/interactive_game.hpp"

namespace {

using furrow_test::InteractiveGame;

constexpr std::uint64_t kSeed = 7;
constexpr double kTutorialReading = 40;         // seconds a new player spends on the tutorial's pages
constexpr const char* kSeed1 = "Turnip Seeds";  // the first seed row of the spring store
constexpr int kStartingMoney = 500;
constexpr int kChickenPrice = 2000;
constexpr int kBagUpgradePrice = 2000;

struct Pace {
    double tap;          // seconds a player looks between two taps
    double shopReading;  // seconds spent reading a shop's rows before buying
    double boxReading;   // seconds spent looking into the shipping box
    bool staysUp;        // keeps the day until night falls, rather than sleeping once the work is done
    bool buysTheBag;     // buys the bigger bag once the money allows
};

constexpr Pace kBrisk{0.5, 0, 0, false, false};
constexpr Pace kSlow{1.5, 30, 10, true, true};

nlohmann::json Content() {
    std::ifstream file(std::string(FURROW_TEST_DIR) + "/../assets/content.json");
    return nlohmann::json::parse(file);
}

// What the content says of each plant: the growth day on which it can be picked.
std::map<std::string, int> HarvestAges() {
    std::map<std::string, int> ages;
    const nlohmann::json content = Content();
    for (const auto& plant : content["plants"]) ages[plant["name"]] = plant["harvestAge"];
    return ages;
}

int SeedPrice(const std::string& seed) {
    const nlohmann::json content = Content();
    for (const auto& tool : content["tools"])
        if (tool["name"] == seed) return tool["price"];
    ADD_FAILURE() << "no seed " << seed;
    return 1;
}

struct Plot {
    std::string name;  // the tappable object
    char block;
    int index;
};

std::vector<Plot> OpenPlots() {
    std::vector<Plot> plots;
    for (char block : {'A', 'B'})
        for (int i = 0; i < 9; ++i)
            plots.push_back({std::string("Block ") + block + " Plot " + std::to_string(i + 1), block, i});
    return plots;
}

class Farmer {
public:
    Farmer(const std::string& name, Pace pace)
        : game_(kSeed, name), pace_(pace), ages_(HarvestAges()), seedPrice_(SeedPrice(kSeed1)) {
        game_.Send("seconds " + std::to_string(kTutorialReading));
        Tap("Tutorial Close");
    }

    // One day's round from the morning on the farm, ending in bed and waking on the farm.
    void PlayDay() {
        Harvest();
        BuySeeds();
        Sow();
        Water();
        if (pace_.staysUp) StayUpUntilNight();
        Sleep();
        if (chickenSeconds < 0 && Money() >= kChickenPrice) chickenSeconds = game_.Seconds();
    }

    int Money() { return game_.State("money")["money"]; }
    int Date() { return game_.State("date")["date"]; }
    double Seconds() const { return game_.Seconds(); }
    double firstHarvestSeconds = -1;
    double chickenSeconds = -1;  // when the money first bought a chicken
    double bagSeconds = -1;      // when the bigger bag was bought

private:
    void Tap(const std::string& name) {
        game_.Send("tap " + name);
        game_.Send("seconds " + std::to_string(pace_.tap));
    }
    void Read(double seconds) {
        if (seconds > 0) game_.Send("seconds " + std::to_string(seconds));
    }
    void Walk(const std::string& name) {
        Tap(name);
        game_.Send("seconds 1");  // the fade
    }

    nlohmann::json PlotState(const Plot& plot) { return farm_[std::string(1, plot.block)][plot.index]; }
    void Look() {
        const nlohmann::json state = game_.State("farm bag toolEquip waterStock");
        farm_ = state["farm"];
        bag_ = state["bag"];
        hand_ = state["toolEquip"].is_null() ? "" : state["toolEquip"].get<std::string>();
        water_ = state["waterStock"];
    }
    bool Empty(const Plot& plot) { return PlotState(plot)["plantName"] == "Kosong"; }
    bool Ripe(const Plot& plot) {
        const nlohmann::json p = PlotState(plot);
        return !Empty(plot) && p["dayGrow"] == ages_[p["plantName"]];
    }
    int FreeItemSlots() {
        int free = 0;
        for (const auto& item : bag_["itemSlot"]) free += item.is_null();
        return free;
    }
    int SeedsInBag() {
        for (const auto& slot : bag_["toolSlot"])
            if (slot["name"] == kSeed1) return slot["count"];
        return 0;
    }

    // Takes the named tool into the hand (or empties the hand for ""), from its bag slot.
    void Hold(const std::string& tool) {
        Look();
        if (hand_ == tool) return;
        if (tool.empty()) return Tap("Hand Slot");
        for (std::size_t i = 0; i < bag_["toolSlot"].size(); ++i)
            if (bag_["toolSlot"][i]["name"] == tool) return Tap("Tool Slot " + std::to_string(i + 1));
        ADD_FAILURE() << "no " << tool << " in the bag";
    }

    void Harvest() {
        Hold("");
        for (const Plot& plot : OpenPlots()) {
            Look();
            if (!Ripe(plot)) continue;
            if (FreeItemSlots() == 0) Ship();
            Tap(plot.name);
            if (firstHarvestSeconds < 0) firstHarvestSeconds = game_.Seconds();
        }
        Ship();
    }

    void Ship() {
        Look();
        if (FreeItemSlots() == static_cast<int>(bag_["itemSlot"].size())) return;
        Tap("Shipping Box");
        Read(pace_.boxReading);
        for (std::size_t i = 0; i < bag_["itemSlot"].size(); ++i)
            if (!bag_["itemSlot"][i].is_null()) Tap("Item Slot " + std::to_string(i + 1));
        Tap("Storage Close");
    }

    // Seeds for every empty plot, as many as the money buys.
    void BuySeeds() {
        Look();
        int empty = 0;
        for (const Plot& plot : OpenPlots()) empty += Empty(plot);
        const int wanted = std::min(empty - SeedsInBag(), Money() / seedPrice_);
        const bool bag =
            pace_.buysTheBag && bagSeconds < 0 && Money() - std::max(wanted, 0) * seedPrice_ >= kBagUpgradePrice;
        if (wanted <= 0 && !bag) return;
        Hold("");
        Walk("Road To Town");
        Tap("General Store Door");
        Read(pace_.shopReading);
        if (wanted > 0) {
            // The list keeps where it was scrolled to; the seeds come just below the goods.
            Scroll({"drag Shop List 0 1000", "drag Shop List 0 -200"});
            Tap("General Store Seed 1");
            for (int i = 1; i < wanted; ++i) Tap("Shop Plus");
            Tap("Shop Buy");
        }
        if (bag) {
            Scroll({"drag Shop List 0 -1000"});  // the bag is the last row
            Tap("General Store Bag Upgrade");
            Tap("Shop Buy");
            if (game_.State("bag")["bag"]["level"] == 2) bagSeconds = game_.Seconds();
        }
        Tap("Shop Close");
        Walk("Road Home");
    }

    void Scroll(std::initializer_list<const char*> drags) {
        for (const char* drag : drags) {
            game_.Send(drag);
            game_.Send("seconds " + std::to_string(pace_.tap));
        }
    }

    // The rest of the day goes by on the farm, until eight in the evening, when the HUD's
    // sun gives way to the moon.
    void StayUpUntilNight() {
        for (nlohmann::json clock = game_.State("timeHour amPM");
             clock["amPM"] != "PM" || clock["timeHour"] < 8 || clock["timeHour"] == 12;
             clock = game_.State("timeHour amPM"))
            game_.Send("seconds 10");
    }

    void Sow() {
        Look();
        bool anyFlat = false;
        for (const Plot& plot : OpenPlots()) anyFlat |= Empty(plot) && PlotState(plot)["dirtStatus"] == "Flat";
        if (anyFlat) {
            Hold("Hoe");
            for (const Plot& plot : OpenPlots())
                if (Empty(plot) && PlotState(plot)["dirtStatus"] == "Flat") Tap(plot.name);
        }
        if (SeedsInBag() == 0 && hand_ != kSeed1) return;
        Hold(kSeed1);
        for (const Plot& plot : OpenPlots()) {
            Look();
            if (hand_ != kSeed1) return;  // the last seed went
            if (Empty(plot) && PlotState(plot)["dirtStatus"] != "Flat") Tap(plot.name);
        }
    }

    void Water() {
        Hold("Watering Can");
        Tap("Farm Pond");
        for (const Plot& plot : OpenPlots()) {
            Look();
            if (Empty(plot) || PlotState(plot)["dirtStatus"] != "Dry") continue;
            if (water_ == 0) Tap("Farm Pond");
            Tap(plot.name);
        }
    }

    void Sleep() {
        const int today = Date();
        Walk("Farm House Door");
        Tap("Bed");
        for (int waited = 0; Date() == today || !game_.State("panel")["panel"].is_null(); ++waited) {
            ASSERT_LT(waited, 30) << "the night did not end";
            game_.WakeUp();
            game_.Send("seconds 1");
        }
        Walk("House Exit");
    }

    InteractiveGame game_;
    Pace pace_;
    std::map<std::string, int> ages_;
    int seedPrice_;
    nlohmann::json farm_, bag_;
    std::string hand_;
    int water_ = 0;
};

// The fisher ships a full bag at the farm and walks back to the pier.
int FishFor(double seconds) {
    furrow_test::Angler angler(kSeed, "economy-fisher", kTutorialReading);
    InteractiveGame& game = angler.game();
    auto ship = [&] {
        for (const char* line : {"tap Path To Forest", "seconds 1", "tap Path To Farm", "seconds 1", "tap Shipping Box",
                                 "tap Item Slot 1", "tap Item Slot 2", "tap Item Slot 3", "tap Storage Close",
                                 "tap Lane To Forest", "seconds 1", "tap Path To Beach", "seconds 1"})
            game.Send(line);
    };
    while (game.Seconds() < seconds) {
        if (!angler.CastAndStrike(furrow_test::Player::HumanLike)) {
            ADD_FAILURE() << "no cast at " << game.Seconds() << " s";
            break;
        }
        angler.Reel(furrow_test::Player::HumanLike);
        const nlohmann::json bag = game.State("bag")["bag"];
        if (std::none_of(bag["itemSlot"].begin(), bag["itemSlot"].end(), [](const auto& i) { return i.is_null(); }))
            ship();
    }
    const nlohmann::json end = game.State("money shippingBox");
    return end["money"].get<int>() + end["shippingBox"]["allSum"].get<int>() - kStartingMoney;
}

TEST(FirstWeekEconomy, FarmingEarnsAtLeastWhatFishingDoesInTheSameTime) {
    int farmed = 0;
    double seconds = 0, firstHarvest = 0;
    {  // one game at a time: the game's single instances belong to the running one
        Farmer farmer("economy-farmer", kBrisk);
        while (farmer.Date() <= 7) farmer.PlayDay();
        farmed = farmer.Money() - kStartingMoney;  // the seventh day's harvest is paid on the eighth morning
        seconds = farmer.Seconds();
        firstHarvest = farmer.firstHarvestSeconds;
    }
    const int fished = FishFor(seconds);
    std::printf(
        "first week: the farmer earned %d G in %.1f real minutes (first harvest %.1f min after the start); "
        "fishing as long earned %d G\n",
        farmed, seconds / 60, firstHarvest / 60, fished);
    EXPECT_GE(farmed, fished);
    EXPECT_GT(firstHarvest, 0);
    EXPECT_LE(firstHarvest, 10 * 60) << "a new player's first harvest comes within ten minutes";
}

// The design's targets: the bag upgrade within the first week, a chicken in the second, a
// cow and a farm block by the end of the first season, all out of the farm's earnings.
TEST(FirstSeasonEconomy, TheFarmPaysForTheUpgradesOnTime) {
    struct Goal {
        const char* what;
        int cost;  // what it and the goals before it cost together
        int byDate;
    };
    const Goal goals[] = {{"the bag upgrade", 2000, 7},
                          {"a chicken", 2000 + 2000, 14},
                          {"a cow and a farm block", 4000 + 5000 + 2000, 30}};
    Farmer farmer("economy-season", kBrisk);
    std::map<int, int> morningMoney;
    for (int date = farmer.Date(); date <= 30 && farmer.Date() == date; ++date) {
        morningMoney[date] = farmer.Money();
        farmer.PlayDay();
    }
    std::printf("money each morning:");
    for (const auto& [date, money] : morningMoney) std::printf(" %d:%d", date, money);
    std::printf("\n");
    for (const Goal& goal : goals) {
        int reached = 0;
        for (const auto& [date, money] : morningMoney)
            if (!reached && money >= goal.cost) reached = date;
        std::printf("%s (%d G in all): within reach on the morning of day %d\n", goal.what, goal.cost, reached);
        EXPECT_GT(reached, 0) << goal.what;
        EXPECT_LE(reached, goal.byDate) << goal.what;
    }
}

// A new player's first hour, at the slow pace: the first harvest within ten minutes of
// Start, and a chicken (or the bigger bag, at the same price) within reach by three
// quarters of an hour, the bag bought about then.
TEST(FirstHourEconomy, ASlowPlayerHarvestsSoonAndAffordsAChickenWithinTheHour) {
    Farmer farmer("economy-slow", kSlow);
    while (farmer.Seconds() < 60 * 60 && (farmer.chickenSeconds < 0 || farmer.bagSeconds < 0)) farmer.PlayDay();
    std::printf(
        "slow pace: first harvest %.1f min after Start; a chicken (%d G) affordable after %.1f min; "
        "the bag upgrade (%d G) bought after %.1f min; day %d\n",
        farmer.firstHarvestSeconds / 60, kChickenPrice, farmer.chickenSeconds / 60, kBagUpgradePrice,
        farmer.bagSeconds / 60, farmer.Date());
    EXPECT_GT(farmer.firstHarvestSeconds, 0);
    EXPECT_LE(farmer.firstHarvestSeconds, 10 * 60) << "the first harvest comes within ten minutes";
    EXPECT_GT(farmer.chickenSeconds, 0);
    EXPECT_LE(farmer.chickenSeconds, 45 * 60) << "a chicken within three quarters of an hour";
    EXPECT_GT(farmer.bagSeconds, 0);
    EXPECT_LE(farmer.bagSeconds, 50 * 60) << "the bag upgrade about then";
}

}  // namespace
