/*
 * Tests LoadContent from two sides: the shipped content.json is loaded once and its balance and
 * completeness checked, and small JSON files built in code are loaded to check where values land
 * and which message a broken file gives. The in-memory tests mostly start from ValidBase, copy it,
 * change one thing and pass the dumped text to the loader, with LoadError turning a ContentError
 * into a string. Tests on raw text cover what a Json value cannot express, such as repeated fields
 * and syntax errors. Sprite checks run when the loader is handed art, so most tests pass nullptr
 * for it.
 */
#include "game/scene/content_loader.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets.hpp"
#include "engine/pixel_art.hpp"
#include "engine/platform/disk_file_system.hpp"
#include "game/items/catalogue_lookup.hpp"

namespace {

using furrow::Content;
using furrow::ContentError;
using furrow::LoadContent;
using Json = nlohmann::json;

// ---- the real content file ----------------------------------------------------------

Content LoadRealContent() {
    // The asset directory comes from the build as a macro, so the tests read the content file
    // found under that path whatever the working directory is.
    engine::DiskFileSystem files(FURROW_ASSET_DIR, ::testing::TempDir());
    const auto text = files.ReadAsset("content.json");
    // This throw ends up in SetUpTestSuite, which keeps the message, so a missing file is reported
    // by the suite's tests just as a malformed one is.
    if (!text) throw std::runtime_error("assets/content.json is missing");
    // The null art pointer skips sprite lookups, so the data can be tested without loading
    // pictures.
    return LoadContent(*text, "content.json", nullptr);
}

// Loaded once for the suite; a file that does not load fails every test with its message.
class RealContent : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. An exception is caught here and kept as text,
    // which leaves content null for SetUp to notice.
    static void SetUpTestSuite() {
        try {
            content = std::make_unique<Content>(LoadRealContent());
        } catch (const std::exception& error) {
            loadError = error.what();
        }
    }
    // The content is static and would otherwise live until the program exits; resetting it frees
    // the catalogue once the suite's last test has run.
    static void TearDownTestSuite() { content.reset(); }
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the accessors below are not
    // reached with a null content.
    void SetUp() override { ASSERT_NE(content, nullptr) << loadError; }

    // Both accessors dereference content without a check and rely on SetUp having passed. The
    // references they return stay valid until the suite is torn down.
    static const furrow::Catalogue& catalogue() { return content->catalogue; }
    static const furrow::NewGameValues& newGame() { return content->newGame; }

private:
    // Static because GoogleTest builds a new fixture object for each test, while the loaded
    // content has to outlast them. Being inline, the members need no definition outside the class.
    static inline std::unique_ptr<Content> content;
    static inline std::string loadError;
};

// One expected crop. The seed name is used for two lookups, the tool and the plant, because a seed
// bag and the plant it sows share one name.
struct Crop {
    const char* season;
    const char* seed;
    const char* produce;
    // True when the plant yields again after its first harvest, which adds the check on the number
    // of harvests per season.
    bool regrows;
};

// Eighteen rows, six for each growing season. The length also feeds the totals expected in the
// tool and item tests, so a crop added to the content file needs a row here for all three counts
// to match.
const Crop kCrops[] = {
    {"Spring", "Turnip Seeds", "Turnip", false},
    {"Spring", "Potato Seeds", "Potato", false},
    {"Spring", "Radish Seeds", "Radish", false},
    {"Spring", "Cauliflower Seeds", "Cauliflower", false},
    {"Spring", "Strawberry Seeds", "Strawberry", true},
    {"Spring", "Pea Seeds", "Pea", true},
    {"Summer", "Tomato Seeds", "Tomato", true},
    {"Summer", "Corn Seeds", "Corn", true},
    {"Summer", "Melon Seeds", "Melon", false},
    {"Summer", "Onion Seeds", "Onion", false},
    {"Summer", "Chili Seeds", "Chili", true},
    {"Summer", "Blueberry Seeds", "Blueberry", true},
    {"Autumn", "Pumpkin Seeds", "Pumpkin", false},
    {"Autumn", "Carrot Seeds", "Carrot", false},
    {"Autumn", "Sweet Potato Seeds", "Sweet Potato", false},
    {"Autumn", "Cabbage Seeds", "Cabbage", false},
    {"Autumn", "Eggplant Seeds", "Eggplant", true},
    {"Autumn", "Grape Seeds", "Grape", true},
};

// Walks the expected list and, for each row, ties three records together: the seed bag among the
// tools, the plant of the same name, and the item it yields. The final size check then rules out
// plants the list does not mention.
TEST_F(RealContent, EverySeedBagSowsItsCropInItsSeasonAndPaysItsWay) {
    const auto plants = catalogue().plants();
    for (const Crop& crop : kCrops) {
        // Adds the seed name to the failures below, which otherwise would not say which row of the
        // table they belong to.
        SCOPED_TRACE(crop.seed);
        const furrow::Tools* seed = catalogue().FindTool(crop.seed);
        const furrow::Plant* plant = furrow::FindPlant(plants, crop.seed);
        // These are fatal assertions because the lines after them dereference both pointers.
        ASSERT_NE(seed, nullptr);
        ASSERT_NE(plant, nullptr);
        EXPECT_EQ(seed->toolType, "Seed");
        // A seed bag is counted and used up, so its flag is false; the loader refuses a seed bag
        // that says otherwise.
        EXPECT_FALSE(seed->tools);
        EXPECT_EQ(plant->seasonType, crop.season);
        EXPECT_EQ(plant->reGrow, crop.regrows);
        ASSERT_NE(plant->harvestProduce, nullptr);
        // Compares addresses, not names: the plant must point at the very item the catalogue hands
        // out, not at an equal copy.
        EXPECT_EQ(plant->harvestProduce, catalogue().FindItem(crop.produce));
        EXPECT_EQ(plant->harvestProduce->itemType, "Crop");
        // One harvest pays back the seed; a regrower keeps paying over its 30-day season.
        // The starting turnips are the quick crop: two nights from seed to harvest.
        EXPECT_GT(plant->harvestProduce->price, seed->price);
        // The seed is wrapped in a std::string so that the text is compared; two char pointers
        // would compare addresses. Turnips may ripen at age 2, the other crops at 4 or later.
        EXPECT_GE(plant->harvestAge, std::string(crop.seed) == "Turnip Seeds" ? 2 : 4);
        EXPECT_LE(plant->harvestAge, 13);
        if (crop.regrows) {
            // The first harvest comes at harvestAge, and each later one after the days from
            // spourtGrow back up to harvestAge. With harvestAge 9 and spourtGrow 3, that is 1 +
            // (30 - 9) / (9 - 3) = 1 + 3 = 4 harvests, as the integer division drops the
            // unfinished round. The divisor stays above zero because the loader demands youthGrow
            // above spourtGrow and harvestAge at or above youthGrow.
            const int harvests = 1 + (30 - plant->harvestAge) / (plant->harvestAge - plant->spourtGrow);
            EXPECT_GE(harvests, 3);
        }
    }
    // Six per season and nothing beyond the list.
    EXPECT_EQ(plants.size(), std::size(kCrops));
}

// Checks the durable tools by name, then uses the total count to show that the catalogue holds
// just these and the seed bags.
TEST_F(RealContent, ToolsAreTheGamesToolsWithPricesAndAFullWateringCan) {
    // For these tools the name and the toolType are the same word, so one string serves for the
    // lookup and for the type check.
    const char* durable[] = {"Hoe", "Watering Can", "Sickle", "Hammer", "Axe", "Milker", "Brush", "Fishing Rod"};
    for (const char* name : durable) {
        SCOPED_TRACE(name);
        const furrow::Tools* tool = catalogue().FindTool(name);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->toolType, name);
        // The opposite of a seed bag: a durable tool is not counted, and the loader insists that
        // its flag is true.
        EXPECT_TRUE(tool->tools);
        EXPECT_GT(tool->price, 0);
    }
    EXPECT_EQ(catalogue().FindTool("Watering Can")->waterStock, 10);
    // Eight durable tools and eighteen seed bags make 26. An extra tool fails here even though no
    // name in either list would reveal it.
    EXPECT_EQ(catalogue().tools().size(), std::size(durable) + std::size(kCrops));
    // Covers the seed bags too, whose prices the loop above does not look at.
    for (const furrow::Tools* tool : catalogue().tools()) EXPECT_GT(tool->price, 0) << tool->name;
}

// Mean price of the items of one type, leaving stone out. With no matching item it returns 0, so
// an empty Mine or Fishing group fails the comparison with crops instead of dividing by zero.
double AveragePrice(const furrow::Catalogue& catalogue, const std::string& type) {
    double total = 0;
    int count = 0;
    for (const furrow::Item* item : catalogue.items()) {
        // The exclusion goes by name, so it affects the Mine average alone, as Stone is an item of
        // that type.
        if (item->itemType != type || item->name == "Stone") continue;  // stone is building material
        total += item->price;
        ++count;
    }
    // The total is a double, so the division keeps its fraction although count is an integer.
    return count ? total / count : 0;
}

// Checks the items that are not crops by group, then the overall count, then how the group
// averages compare. The crops themselves are looked up in the seed bag test; here they enter
// through the count and the average.
TEST_F(RealContent, ItemsCoverOresFishForageAndProduceAndOresAndFishPayBest) {
    struct Expected {
        std::vector<const char*> names;
        const char* itemType;
    };
    // Names grouped by the itemType they must carry. Spelling and case matter, since the names are
    // used directly for the catalogue lookup.
    const Expected groups[] = {
        {{"Milk", "Egg"}, "Produce"},
        {{"Stone", "Copper Ore", "Iron Ore", "Silver Ore", "Gold Ore", "Amethyst", "Diamond"}, "Mine"},
        {{"Sardine", "Carp", "Bass", "Salmon", "Tuna"}, "Fishing"},
        {{"Lumber", "Wild Onion", "Dandelion", "Wild Berry", "Seashell", "Mushroom", "Chestnut", "Winter Root"},
         "Other"},
    };
    // Starts at the 18 crop items, and each group adds its own size: 18 + 2 + 7 + 5 + 8 = 40 items
    // expected in total.
    std::size_t listed = std::size(kCrops);
    for (const Expected& group : groups) {
        for (const char* name : group.names) {
            const furrow::Item* item = catalogue().FindItem(name);
            // Stops the test at an unknown name, because the next checks read through the pointer.
            ASSERT_NE(item, nullptr) << name;
            EXPECT_EQ(item->itemType, group.itemType) << name;
            EXPECT_GT(item->price, 0) << name;
        }
        listed += group.names.size();
    }
    // With every listed name found, an equal count means the catalogue has no item beyond the
    // lists. A new item must therefore be added to a group above.
    EXPECT_EQ(catalogue().items().size(), listed);

    // Averages are compared, so a single cheap ore or fish may still sell below a dear crop
    // without failing the test.
    const double crops = AveragePrice(catalogue(), "Crop");
    EXPECT_GT(AveragePrice(catalogue(), "Mine"), crops);
    EXPECT_GT(AveragePrice(catalogue(), "Fishing"), crops);
}

// Checks the starting state of a new game: an early date, little money, first-level house and bag,
// basic tools in hand's reach and bare fields.
TEST_F(RealContent, NewGameStartsSmallWithTheBasicToolsInTheBag) {
    const furrow::NewGameValues& game = newGame();
    EXPECT_EQ(game.hub.season, "Spring");
    EXPECT_EQ(game.hub.date, 1);
    EXPECT_GT(game.hub.money, 0);
    EXPECT_LT(game.hub.money, 2000);  // the first bag upgrade is something to work for
    EXPECT_EQ(game.hub.houseLevel, 1);
    // Two farm blocks are open at the start; the seed count further down is worked out from this
    // number.
    EXPECT_EQ(game.hub.totalFarm, 2);
    EXPECT_TRUE(game.saving);
    // About six real minutes a day: 144 ten-minute steps.
    EXPECT_NEAR(game.timeSpeed * 144, 360, 30);

    // A set is enough because order and repeats do not matter here; the empty slots, which share
    // one name, collapse into a single entry.
    const std::set<std::string> bagTools(game.bagToolsName.begin(), game.bagToolsName.end());
    for (const char* basic : {"Hoe", "Watering Can", "Sickle", "Hammer", "Turnip Seeds"}) {
        EXPECT_TRUE(bagTools.count(basic)) << basic;
    }
    // Enough of the quick crop for both open blocks, so the first harvest comes soon.
    for (std::size_t i = 0; i < game.bagToolsName.size(); ++i) {
        // bagToolsName and bagToolsSum are parallel lists, so the index of the name is also the
        // index of its count.
        if (game.bagToolsName[i] == "Turnip Seeds") {
            // Two open blocks of nine plots each need 18 seeds. Changing totalFarm in the content
            // file calls for a new count here as well.
            EXPECT_EQ(game.bagToolsSum[i], 2 * 9);
            EXPECT_EQ(furrow::FindPlant(catalogue().plants(), "Turnip Seeds")->harvestAge, 2);
        }
    }
    // "Kosong" is the name that marks an empty slot, hand or plot, which is why the loader refuses
    // it as the name of an item or tool.
    EXPECT_EQ(game.equipName, "Kosong");
    EXPECT_EQ(game.bagLevel, 1);
    // A level 1 bag has three item slots, and the loader ties the two together: level 2 would have
    // to list six.
    EXPECT_EQ(game.bagItemSlot, std::vector<std::string>(3, "Kosong"));
    EXPECT_EQ(game.cowProduce, "Milk");
    EXPECT_EQ(game.chickenProduce, "Egg");
    // Looks at the blocks that are still closed as well as the open ones, so a block opened later
    // in the game also starts flat and unplanted.
    for (const furrow::FarmBlockValues& block : game.farm) {
        for (std::size_t plot = 0; plot < block.plantName.size(); ++plot) {
            EXPECT_EQ(block.plantName[plot], "Kosong");
            EXPECT_EQ(block.dirtStat[plot], "Flat");
            EXPECT_EQ(block.dayGrow[plot], 0);
        }
    }
}

// Loads the real content a second time, now with the real art, so a record whose picture is absent
// makes LoadContent throw and fails the test.
TEST_F(RealContent, EverySpriteItNamesIsInTheArt) {
    engine::DiskFileSystem files(FURROW_ASSET_DIR, ::testing::TempDir());
    // Declared before the content so that it is destroyed after it; the loaded records hold
    // pointers to sprites owned here.
    engine::Assets art;
    engine::LoadPixelArtFolder(files, "sprites/index.txt", nullptr, art);
    // The result of ReadAsset is dereferenced without a check because SetUp has already required
    // that the same file could be read and loaded.
    const Content drawn = LoadContent(*files.ReadAsset("content.json"), "content.json", &art);
    // An art set without sprites would turn the loader's own sprite check off, so this loop also
    // catches an index that loaded nothing.
    for (const furrow::Plant* plant : drawn.catalogue.plants()) {
        EXPECT_NE(plant->adultImage, nullptr) << plant->name;
    }
    // Sprite names are built from record names in lower case with underscores for spaces: "Hoe"
    // gives tool/hoe, and "Turnip Seeds" would give tool/turnip_seeds.
    EXPECT_EQ(drawn.catalogue.FindTool("Hoe")->Icon, art.FindSprite("tool/hoe"));
}

// ---- refusing bad files ---------------------------------------------------------------

Json Names(std::size_t count, std::vector<std::string> first = {}) {
    // Keeps the given names and fills the rest with empty slots: Names(3, {"Egg"}) gives Egg,
    // Kosong, Kosong. A list longer than count would be cut off at count.
    first.resize(count, "Kosong");
    return first;
}

// The number partner of Names, padded with zeros because an empty slot must count 0. Counts(6, {0,
// 9}) beside Names(6, {"Hoe", "Turnip Seeds"}) means a hoe, which is not counted, nine seeds and
// four empty slots.
Json Counts(std::size_t count, std::vector<int> first = {}) {
    first.resize(count, 0);
    return first;
}

Json ValidCave() {
    // The five names must exist among the items of ValidBase. The bands run from 1 to 9 and from
    // 11 to 20, so floor 10 belongs to neither: a gap is accepted, an overlap is not. A band's
    // items value may not exceed the five names listed.
    return {{"miningItem", {"Stone", "Lumber", "Egg", "Milk", "Turnip"}},
            {"depthBands", Json::array({{{"firstFloor", 1}, {"lastFloor", 9}, {"items", 2}},
                                        {{"firstFloor", 11}, {"lastFloor", 20}, {"items", 5}}})},
            {"floor", 1},
            {"descentWait", 0.5}};
}

Json ValidAds() {
    // The reward names are looked up among the tools, not the items, so both must appear in the
    // tools section of ValidBase.
    return {{"androidBannerId", "banner-unit"},
            {"androidInterstitialId", "interstitial-unit"},
            {"androidRewardedId", "rewarded-unit"},
            {"timeIntrestitialShow", 60},
            {"retryDelay", 5},
            {"rewardMoney", 150},
            {"rewardItemList", {"Turnip Seeds", "Hoe"}},
            {"localProvider",
             {{"loadDelay", 5}, {"failToLoad", false}, {"rewardedSeconds", 15}, {"interstitialSeconds", 5}}}};
}

// The smallest file the loader accepts; each bad case changes one thing in it.
Json ValidBase() {
    // One farm block of nine plots: the first holds turnips aged 2, the others are empty, and the
    // soil is wet throughout. It is copied into blocks A to E below, so a bad case that edits
    // block B leaves the other four unchanged.
    Json block = {{"plantName", Names(9, {"Turnip Seeds"})},
                  {"dirtStat", Json(std::vector<std::string>(9, "Wet"))},
                  {"dayGrow", Counts(9, {2})}};
    // The sections refer to one another by name: plants yield items, storage and shops list items
    // and tools, and shops stand in places. The order inside each list matters too, because the
    // bad cases and their expected messages address records by index, such as items[2] for Stone
    // and tools[1] for Turnip Seeds. Insert new records at the end, and expect the duplicate
    // cases, which name the next free index, to need a new number.
    return {
        {"items", Json::array({{{"name", "Turnip"}, {"itemType", "Crop"}, {"price", 60}},
                               {{"name", "Lumber"}, {"itemType", "Other"}, {"price", 10}},
                               {{"name", "Stone"}, {"itemType", "Mine"}, {"price", 10}},
                               {{"name", "Milk"}, {"itemType", "Produce"}, {"price", 150}},
                               {{"name", "Egg"}, {"itemType", "Produce"}, {"price", 60}}})},
        {"tools", Json::array({{{"name", "Hoe"}, {"toolType", "Hoe"}, {"price", 500}, {"tools", true}},
                               {{"name", "Turnip Seeds"}, {"toolType", "Seed"}, {"price", 20}, {"tools", false}}})},
        {"plants", Json::array({{{"name", "Turnip Seeds"},
                                 {"harvestProduce", "Turnip"},
                                 {"seasonType", "Spring"},
                                 {"seedGrow", 1},
                                 {"spourtGrow", 2},
                                 {"youthGrow", 3},
                                 {"youth1Grow", 4},
                                 {"harvestAge", 5},
                                 {"reGrow", false}}})},
        {"newGame",
         {{"season", "Spring"},
          {"date", 1},
          {"day", "Mon"},
          {"amPM", "AM"},
          {"timeMinut", 0},
          {"timeHour", 6},
          {"weather", "Sunny"},
          {"money", 500},
          {"houseLevel", 1},
          {"totalFarm", 2},
          {"timeSpeed", 2.5},
          {"saving", true},
          {"storage",
           {{"toolsBoxName", Names(15, {"Hoe"})},
            {"toolsBoxSum", Counts(15)},
            {"shelfName", Names(15, {"Lumber"})},
            {"shelfSum", Counts(15, {4})},
            {"shippingBoxName", Names(15)},
            {"shippingBoxSum", Counts(15)},
            {"bagToolsName", Names(6, {"Hoe", "Turnip Seeds"})},
            {"bagToolsSum", Counts(6, {0, 9})},
            {"bagItemName", Names(9, {"Egg"})},
            {"equipName", "Turnip Seeds"},
            {"equipSum", 3}}},
          {"bag", {{"level", 1}, {"itemSlot", Names(3, {"Egg"})}}},
          {"livestock",
           {{"cow", 1},
            {"chicken", 0},
            {"cowFoodStock", 2},
            {"chickenFoodStock", 0},
            {"cowPlaceFood", {true, false, false}},
            {"chickenPlaceFood", {false, false, false}},
            {"cowLiveTime", 3},
            {"chickenLiveTime", 3},
            {"cowProduce", "Milk"},
            {"chickenProduce", "Egg"}}},
          {"farm", {{"A", block}, {"B", block}, {"C", block}, {"D", block}, {"E", block}}}}},
        {"places",
         {{{"name", "Farm"}, {"displayName", "Farm"}, {"from", {"Town", "House"}}},
          {{"name", "Town"}, {"displayName", "Town"}, {"from", {"Farm"}}, {"firstVisit", true}},
          {{"name", "House"},
           {"displayName", "House"},
           {"from", {"Farm"}},
           {"indoor", true},
           {"tint", {{"hue", 0.6}, {"saturation", 0.5}, {"value", 0.7}}}}}},
        {"shops",
         {{{"name", "General Store"},
           {"type", "GeneralStore"},
           {"place", "Town"},
           {"items", {"Egg", "Milk"}},
           {"springSeeds", Json(std::vector<std::string>(6, "Turnip Seeds"))},
           {"summerSeeds", Json(std::vector<std::string>(6, "Turnip Seeds"))},
           {"fallSeeds", Json(std::vector<std::string>(6, "Turnip Seeds"))},
           {"goods", {"Bag Upgrade"}}},
          {{"name", "Poultry"}, {"type", "Livestocks"}, {"place", "Town"}, {"goods", {"Cow", "Milker"}}},
          {{"name", "Carpenter"},
           {"type", "Carpenter"},
           {"place", "Town"},
           {"items", {"Lumber", "Stone"}},
           {"goods", {"House Upgrade", "Farm Upgrade"}},
           {"houseLumber", 50},
           {"houseStone", 30}}}},
        {"livestock", {{"startTimeBtwSpawns", 0.4}}},
        {"cave", ValidCave()},
        {"fishing",
         {{"fishReaward", {"Turnip", "Milk", "Egg"}},
          {"timerMultiplicator", 3},
          {"smoothMotion", 1},
          {"hookSize", 0.1},
          {"hookPower", 4},
          {"hookPullPower", 0.01},
          {"hookGravityPower", 0.004},
          {"hookProgressDegradationPower", 0.1},
          {"fishPosition", 0.75},
          {"hookPosition", 0.25}}},
        {"ads", ValidAds()},
        {"forage", {{"looks", Json::array()}, {"lists", Json::array()}, {"spots", Json::array()}}},
        {"orders",
         {{"place", "Town"},
          {"x", 3.5},
          {"y", 1.2},
          {"perDay", 3},
          {"minCount", 1},
          {"maxCount", 3},
          {"rewardPercent", 150}}},
        {"achievements",
         {{"bannerSeconds", 3},
          {"list", Json::array({{{"name", "First harvest"}, {"measure", "crops"}, {"atLeast", 1}},
                                {{"name", "Angler"}, {"measure", "fish"}, {"atLeast", 20}}})}}},
    };
}

// Returns the loader's message, or an empty string when the file loads. Other exception types are
// not caught, so they escape and fail the test instead of passing as a refusal.
std::string LoadError(const Json& file, const engine::Assets* assets = nullptr) {
    try {
        // The value is dumped to text first, so a case goes through the parser as well as the
        // checks that follow it.
        LoadContent(file.dump(), "content.json", assets);
    } catch (const ContentError& error) {
        return error.what();
    }
    return {};
}

// A season may list more seeds than another: the longest list sets the seed rows.
TEST(ContentLoader, ASeasonMaySellMoreSeedsThanTheOthers) {
    // ValidBase returns a new value on each call, so these edits do not reach other tests.
    Json file = ValidBase();
    // Spring now has seven seeds, summer keeps six and autumn drops to five, so the three lists
    // differ in length.
    file["shops"][0]["springSeeds"].push_back("Turnip Seeds");
    file["shops"][0]["fallSeeds"].erase(0);
    const Content content = LoadContent(file.dump(), "content.json", nullptr);
    const furrow::ShopStock& store = content.shops[0];
    EXPECT_EQ(store.springSeeds.size(), 7u);
    EXPECT_EQ(store.fallSeeds.size(), 5u);
    // The row count follows the longest list, max(7, 6, 5) = 7, and does not depend on the season
    // in which the shop is opened.
    EXPECT_EQ(store.SeedRows(), 7u);
    // Two items, seven seed rows and one kind of goods make ten rows.
    EXPECT_EQ(store.rows.size(), 2u + 7u + 1u);
}

// Follows values from the different sections of ValidBase to the fields they end up in. Where
// lists or positions are involved it also looks at later entries, so a loader that filled just the
// first one would fail.
TEST(ContentLoader, ValidBaseLoadsEveryValueIntoPlace) {
    const Content content = LoadContent(ValidBase().dump(), "content.json", nullptr);
    const furrow::Catalogue& catalogue = content.catalogue;
    const furrow::Plant* turnip = furrow::FindPlant(catalogue.plants(), "Turnip Seeds");
    ASSERT_NE(turnip, nullptr);
    // Pointer equality again: the plant refers to the catalogue's own Turnip.
    EXPECT_EQ(turnip->harvestProduce, catalogue.FindItem("Turnip"));
    EXPECT_EQ(turnip->youth1Grow, 4);
    EXPECT_EQ(catalogue.FindItem("Lumber")->price, 10);
    // The catalogue entry starts with no stock; the nine seeds in the starting bag are held in
    // newGame's bagToolsSum.
    EXPECT_EQ(catalogue.FindTool("Turnip Seeds")->seedStock, 0);
    EXPECT_EQ(catalogue.FindTool("Hoe")->Icon, nullptr);  // no art given, none resolved

    const furrow::NewGameValues& game = content.newGame;
    // 2.5 has an exact binary form, so comparing floats with EXPECT_EQ is sound here.
    EXPECT_EQ(game.timeSpeed, 2.5f);
    EXPECT_EQ(game.shelfSum[0], 4);
    EXPECT_EQ(game.bagToolsName[1], "Turnip Seeds");
    EXPECT_EQ(game.equipSum, 3);
    EXPECT_EQ(game.cowPlaceFood, (std::vector<bool>{true, false, false}));
    // Index 4 is block "E", the last of the five named blocks, and plot 8 in the next line is its
    // last plot.
    EXPECT_EQ(game.farm[4].plantName[0], "Turnip Seeds");
    EXPECT_EQ(game.farm[4].dirtStat[8], "Wet");
    EXPECT_EQ(game.farm[4].dayGrow[0], 2);

    // Fatal, because the checks below index into the list up to element 2.
    ASSERT_EQ(content.places.size(), 3u);
    const furrow::Place& house = content.places[2];
    EXPECT_EQ(house.from, (std::vector<std::string>{"Farm"}));
    EXPECT_TRUE(house.indoor);
    // The file gives the tint as hue, saturation and value while the place stores red, green and
    // blue, so the expected colour is made with the same conversion and the same float inputs.
    // That is what allows an exact comparison.
    const engine::Color tint = engine::Color::FromHSV(0.6f, 0.5f, 0.7f);
    // std::tie compares the three channels in one go without asking for an equality operator on
    // Color; the alpha channel is left out.
    EXPECT_EQ(std::tie(house.tint.r, house.tint.g, house.tint.b), std::tie(tint.r, tint.g, tint.b));
    // The Farm record has no "indoor" field, and leaving it out means outdoors.
    EXPECT_FALSE(content.places[0].indoor);
    // Town is the one place flagged firstVisit; the other two leave the flag out and so are not
    // listed.
    EXPECT_EQ(content.FirstVisitPlaces(), (std::vector<std::string>{"Town"}));

    const std::vector<furrow::ShopStock>& shops = content.shops;
    ASSERT_EQ(shops.size(), 3u);
    EXPECT_EQ(shops[0].location, "Town");
    EXPECT_EQ(shops[0].items, (std::vector<std::string>{"Egg", "Milk"}));
    EXPECT_EQ(shops[0].rows.size(), 2u + 6u + 1u);  // the items, the season's seeds, the bag upgrade
    EXPECT_EQ(shops[1].shopType, furrow::ShopType::Livestocks);
    EXPECT_EQ(shops[1].goods, (std::vector<furrow::ShopGoods>{furrow::ShopGoods::Cow, furrow::ShopGoods::Milker}));
    // The carpenter's rows are its two items followed by its goods, so row 2 is the house upgrade.
    // Its two requirements come from houseLumber and houseStone.
    EXPECT_EQ(shops[2].rows[2].sumRequire1, 50);
    EXPECT_EQ(shops[2].rows[2].sumRequire2, 30);
    const furrow::FishingValues& fishing = content.fishing;
    // The names in the file become pointers to catalogue items, kept in the order of the list.
    EXPECT_EQ(fishing.fishReaward, (std::vector<furrow::Item*>{catalogue.FindItem("Turnip"), catalogue.FindItem("Milk"),
                                                               catalogue.FindItem("Egg")}));
    EXPECT_EQ(fishing.hookPower, 4.0f);
    EXPECT_EQ(fishing.hookGravityPower, 0.004f);
    EXPECT_EQ(fishing.fishPosition, 0.75f);
    EXPECT_EQ(fishing.hookPosition, 0.25f);
}

// One way to spoil a valid file. The change is applied to a newly built ValidBase, and the
// loader's message must then contain the given fragment.
struct BadCase {
    // Appears in the failure output only, to tell which row went wrong.
    const char* fault;
    std::function<void(Json&)> change;
    const char* message;  // a fragment naming the entry and the field
};

// Returns a reference into the file, so an assignment through it changes the file itself and not a
// copy.
Json& Storage(Json& file) { return file["newGame"]["storage"]; }
// A complete, well-formed seed bag record. Pushed into the tools on its own it breaks a single
// rule, that a seed bag needs a plant of the same name.
Json Seed(const std::string& name) { return {{"name", name}, {"toolType", "Seed"}, {"price", 20}, {"tools", false}}; }

// Each row breaks one rule, and the expected text pins the entry, the field and often the limit.
// Numbers in the messages follow from ValidBase: raising the bag to level 2 leaves its three slots
// in place, hence "must list 6 entries, not 3", and a copied item lands at items[5] behind the
// five existing ones. The money case uses 3000000000 because a signed 32-bit integer ends at
// 2147483647; it must be refused, not wrapped to a negative amount. When a rule or a base value
// changes, the affected fragments change with it.
const BadCase kBadCases[] = {
    // catalogue rules the game logic relies on
    {"seed bag without a plant", [](Json& f) { f["tools"].push_back(Seed("Melon Seeds")); },
     R"(tools[2] "Melon Seeds": field "name": a seed bag needs a plant)"},
    {"seed bag flagged durable", [](Json& f) { f["tools"][1]["tools"] = true; },
     R"(tools[1] "Turnip Seeds": field "tools": a seed bag must have "tools": false)"},
    {"durable tool flagged counted", [](Json& f) { f["tools"][0]["tools"] = false; },
     R"(tools[0] "Hoe": field "tools": a durable tool must have "tools": true)"},
    {"item named Kosong", [](Json& f) { f["items"][3]["name"] = "Kosong"; }, R"(items[3] "Kosong": field "name")"},
    {"tool named Kosong", [](Json& f) { f["tools"][0]["name"] = "Kosong"; }, R"(tools[0] "Kosong": field "name")"},
    {"lumber as a crop", [](Json& f) { f["items"][1]["itemType"] = "Crop"; },
     R"(items[1] "Lumber": field "itemType": must be one of "Other", "Mine")"},
    {"stone as fish", [](Json& f) { f["items"][2]["itemType"] = "Fishing"; }, R"(items[2] "Stone": field "itemType")"},
    {"duplicate item", [](Json& f) { f["items"].push_back(f["items"][0]); },
     R"(items[5] "Turnip": field "name": the name is already taken by items[0] "Turnip")"},
    {"duplicate tool", [](Json& f) { f["tools"].push_back(f["tools"][0]); }, R"(tools[2] "Hoe": field "name")"},
    {"duplicate plant", [](Json& f) { f["plants"].push_back(f["plants"][0]); },
     R"(plants[1] "Turnip Seeds": field "name": the name is already taken)"},
    {"produce that is no item", [](Json& f) { f["plants"][0]["harvestProduce"] = "turnip"; },
     R"(plants[0] "Turnip Seeds": field "harvestProduce": "turnip" names no item)"},
    // the orders board and the achievements
    {"a reward no better than shipping", [](Json& f) { f["orders"]["rewardPercent"] = 100; },
     R"(orders: field "rewardPercent")"},
    {"more pieces fewest than most", [](Json& f) { f["orders"]["maxCount"] = 0; }, R"(orders: field "maxCount")"},
    {"more pieces than the smallest bag holds", [](Json& f) { f["orders"]["maxCount"] = 4; },
     R"(orders: field "maxCount")"},
    {"a board in no place", [](Json& f) { f["orders"]["place"] = "Harbour"; }, R"(orders: field "place")"},
    {"an achievement counting nothing known", [](Json& f) { f["achievements"]["list"][1]["measure"] = "hats"; },
     R"(achievements.list[1] "Angler": field "measure")"},
    {"an achievement earned at nothing", [](Json& f) { f["achievements"]["list"][0]["atLeast"] = 0; },
     R"(field "atLeast")"},
    {"an achievement named twice", [](Json& f) { f["achievements"]["list"][1]["name"] = "First harvest"; },
     R"(field "name": the name is already taken)"},
    // shape and types
    {"missing field", [](Json& f) { f["items"][0].erase("price"); }, R"(items[0] "Turnip": field "price": missing)"},
    {"price as text", [](Json& f) { f["items"][0]["price"] = "60"; },
     R"(field "price": expected a whole number, found string)"},
    {"price with a fraction", [](Json& f) { f["tools"][0]["price"] = 2.5; },
     R"(tools[0] "Hoe": field "price": expected a whole number, found number)"},
    {"flag as a number", [](Json& f) { f["plants"][0]["reGrow"] = 0; },
     R"(field "reGrow": expected true or false, found number)"},
    {"name as a number", [](Json& f) { f["items"][0]["name"] = 7; }, R"(items[0]: field "name": expected a string)"},
    {"record not an object", [](Json& f) { f["items"][0] = "Turnip"; },
     "items[0]: must be a JSON object, found string"},
    {"list not a list", [](Json& f) { f["plants"] = Json::object(); },
     R"(content.json: field "plants": expected a list)"},
    {"unknown record field", [](Json& f) { f["items"][0]["prize"] = 5; },
     R"(items[0] "Turnip": field "prize": unknown field)"},
    {"unknown top-level field", [](Json& f) { f["shop"] = Json::array(); }, R"(content.json: field "shop": unknown)"},
    {"unknown new-game field", [](Json& f) { f["newGame"]["tmeSpeed"] = 2; }, R"(newGame: field "tmeSpeed": unknown)"},
    {"missing farm block", [](Json& f) { f["newGame"]["farm"].erase("E"); }, R"(newGame.farm: field "E": missing)"},
    // vocabularies and dials
    {"item category", [](Json& f) { f["items"][0]["itemType"] = "Fruit"; },
     R"(field "itemType": must be one of "Crop", "Produce", "Mine", "Fishing", "Other", not "Fruit")"},
    {"tool type in lower case", [](Json& f) { f["tools"][0]["toolType"] = "hoe"; }, R"(field "toolType": must be one)"},
    {"plant season", [](Json& f) { f["plants"][0]["seasonType"] = "Spring "; }, R"(field "seasonType": must be one)"},
    {"new-game season", [](Json& f) { f["newGame"]["season"] = "Monsoon"; }, R"(newGame: field "season")"},
    {"weekday", [](Json& f) { f["newGame"]["day"] = "Monday"; }, R"(newGame: field "day")"},
    {"weather", [](Json& f) { f["newGame"]["weather"] = "Cloudy"; }, R"(newGame: field "weather")"},
    {"clock marker", [](Json& f) { f["newGame"]["amPM"] = "am"; }, R"(newGame: field "amPM")"},
    {"minutes off the ten-minute step", [](Json& f) { f["newGame"]["timeMinut"] = 15; },
     R"(newGame: field "timeMinut": must be a multiple of 10)"},
    {"minutes past the hour", [](Json& f) { f["newGame"]["timeMinut"] = 60; },
     R"(field "timeMinut": must be from 0 to 50, not 60)"},
    {"hour off the dial", [](Json& f) { f["newGame"]["timeHour"] = 13; }, R"(field "timeHour": must be from 0 to 12)"},
    {"date 0", [](Json& f) { f["newGame"]["date"] = 0; }, R"(field "date": must be from 1 to 30, not 0)"},
    {"date 31", [](Json& f) { f["newGame"]["date"] = 31; }, R"(field "date": must be from 1 to 30, not 31)"},
    {"clock standing still", [](Json& f) { f["newGame"]["timeSpeed"] = 0; }, R"(field "timeSpeed": must be above 0)"},
    {"clock speed as text", [](Json& f) { f["newGame"]["timeSpeed"] = "fast"; },
     R"(field "timeSpeed": expected a number)"},
    {"bag level 4", [](Json& f) { f["newGame"]["bag"]["level"] = 4; }, R"(newGame.bag: field "level": must be from 1)"},
    {"bag slots not matching its level", [](Json& f) { f["newGame"]["bag"]["level"] = 2; },
     R"(newGame.bag: field "itemSlot": must list 6 entries, not 3)"},
    {"house level 3", [](Json& f) { f["newGame"]["houseLevel"] = 3; }, R"(field "houseLevel": must be from 1 to 2)"},
    {"no farm block", [](Json& f) { f["newGame"]["totalFarm"] = 0; }, R"(field "totalFarm": must be from 1 to 5)"},
    {"money beyond 32 bits", [](Json& f) { f["newGame"]["money"] = 3000000000u; },
     R"(field "money": must be at least 0, not 3000000000)"},
    {"four cows", [](Json& f) { f["newGame"]["livestock"]["cow"] = 4; }, R"(newGame.livestock: field "cow")"},
    {"bubbles without a pause", [](Json& f) { f["livestock"]["startTimeBtwSpawns"] = 0; },
     R"(content.json: livestock: field "startTimeBtwSpawns": must be above 0)"},
    {"animal that starts dead", [](Json& f) { f["newGame"]["livestock"]["chickenLiveTime"] = 0; },
     R"(newGame.livestock: field "chickenLiveTime": must be at least 1, not 0)"},
    {"negative price", [](Json& f) { f["items"][4]["price"] = -5; },
     R"(items[4] "Egg": field "price": must be at least 0)"},
    {"negative count", [](Json& f) { Storage(f)["shelfSum"][2] = -1; },
     R"(newGame.storage: field "shelfSum"[2]: must be at least 0, not -1)"},
    {"negative feed", [](Json& f) { f["newGame"]["livestock"]["cowFoodStock"] = -1; }, R"(field "cowFoodStock")"},
    {"thresholds standing still", [](Json& f) { f["plants"][0]["youthGrow"] = 2; },
     R"(plants[0] "Turnip Seeds": field "youthGrow": must be above spourtGrow (2))"},
    {"harvest before the last look", [](Json& f) { f["plants"][0]["harvestAge"] = 2; },
     R"(field "harvestAge": must be at or above youthGrow (3))"},
    // places
    {"place reached from nowhere known", [](Json& f) { f["places"][1]["from"][0] = "Moon"; },
     R"(places[1] "Town": field "from"[0]: must be one of "Farm", "Town", "House", not "Moon")"},
    {"place reached from itself", [](Json& f) { f["places"][1]["from"][0] = "Town"; },
     R"(places[1] "Town": field "from"[0]: a place is not reached from itself)"},
    {"two places of one name", [](Json& f) { f["places"].push_back(f["places"][1]); },
     R"(places[3] "Town": field "name": the name is already taken by places[1] "Town")"},
    {"room without a tint", [](Json& f) { f["places"][2].erase("tint"); },
     R"(places[2] "House": field "tint": missing)"},
    {"tint on the open air", [](Json& f) { f["places"][1]["tint"] = f["places"][2]["tint"]; },
     R"(places[1] "Town": field "tint": unknown field)"},
    {"tint past the wheel", [](Json& f) { f["places"][2]["tint"]["hue"] = 1.5; },
     R"(places[2] "House".tint: field "hue": must be from 0 to 1)"},
    {"place with no name to show", [](Json& f) { f["places"][0]["displayName"] = ""; },
     R"(places[0] "Farm": field "displayName": must be a non-empty string)"},
    // shops
    {"shop in no place", [](Json& f) { f["shops"][1]["place"] = "Harbour"; },
     R"(shops[1] "Poultry": field "place": must be one of "Farm", "Town", "House", not "Harbour")"},
    {"shop of no kind", [](Json& f) { f["shops"][1]["type"] = "Blacksmith"; },
     R"(shops[1] "Poultry": field "type": must be one of "GeneralStore", "Livestocks", "Carpenter", not "Blacksmith")"},
    {"goods the kind does not sell", [](Json& f) { f["shops"][1]["goods"][1] = "Bag Upgrade"; },
     R"(shops[1] "Poultry": field "goods"[1]: must be one of "Cow", "Chicken", "Foder", "Grass", "Milker", "Brush", not "Bag Upgrade")"},
    {"goods listed twice", [](Json& f) { f["shops"][1]["goods"][1] = "Cow"; },
     R"(shops[1] "Poultry": field "goods"[1]: "Cow" is listed twice)"},
    {"a list the kind does not show", [](Json& f) { f["shops"][1]["items"] = {"Egg"}; },
     R"(shops[1] "Poultry": field "items": unknown field)"},
    {"seed row selling a crop", [](Json& f) { f["shops"][0]["summerSeeds"][2] = "Turnip"; },
     R"(shops[0] "General Store": field "summerSeeds"[2]: "Turnip" names no seed bag)"},
    {"season that is no list", [](Json& f) { f["shops"][0]["fallSeeds"] = "Turnip Seeds"; },
     R"(shops[0] "General Store": field "fallSeeds": expected a list)"},
    {"shop selling nothing", [](Json& f) { f["shops"][2]["items"] = Json::array(); },
     R"(shops[2] "Carpenter": field "items": must list at least one entry)"},
    {"shop selling an empty slot", [](Json& f) { f["shops"][0]["items"][1] = "Kosong"; },
     R"(shops[0] "General Store": field "items"[1]: "Kosong" names no item)"},
    {"house upgrade asking negative stone", [](Json& f) { f["shops"][2]["houseStone"] = -1; },
     R"(shops[2] "Carpenter": field "houseStone": must be at least 0, not -1)"},
    // mirror lists
    {"short tool box", [](Json& f) { Storage(f)["toolsBoxName"].erase(0); },
     R"(newGame.storage: field "toolsBoxName": must list 15 entries, not 14)"},
    {"long bag tool counts", [](Json& f) { Storage(f)["bagToolsSum"].push_back(0); },
     R"(field "bagToolsSum": must list 6 entries, not 7)"},
    {"short bag item names", [](Json& f) { Storage(f)["bagItemName"].erase(8); },
     R"(field "bagItemName": must list 9)"},
    {"short feeding places", [](Json& f) { f["newGame"]["livestock"]["cowPlaceFood"].erase(2); },
     R"(field "cowPlaceFood": must list 3 entries, not 2)"},
    {"item in a tool slot", [](Json& f) { Storage(f)["bagToolsName"][5] = "Turnip"; },
     R"(newGame.storage: field "bagToolsName"[5]: "Turnip" names no tool)"},
    {"tool on the shelf", [](Json& f) { Storage(f)["shelfName"][0] = "Hoe"; },
     R"(field "shelfName"[0]: "Hoe" names no item)"},
    {"unknown tool in hand", [](Json& f) { Storage(f)["equipName"] = "Shovel"; },
     R"(field "equipName": "Shovel" names no tool)"},
    {"crop planted as a plant", [](Json& f) { f["newGame"]["farm"]["B"]["plantName"][3] = "Turnip"; },
     R"(newGame.farm.B: field "plantName"[3]: "Turnip" names no plant)"},
    {"soil state", [](Json& f) { f["newGame"]["farm"]["C"]["dirtStat"][0] = "Muddy"; },
     R"(newGame.farm.C: field "dirtStat"[0]: must be one of "Flat", "Dry", "Wet")"},
    {"empty slot with a count", [](Json& f) { Storage(f)["bagToolsSum"][5] = 4; },
     R"(field "bagToolsSum"[5]: an empty slot must count 0)"},
    {"empty hand with a count", [](Json& f) { Storage(f)["equipName"] = "Kosong"; },
     R"(field "equipSum": an empty hand must count 0)"},
    {"animal giving nothing", [](Json& f) { f["newGame"]["livestock"]["cowProduce"] = "Kosong"; },
     R"(field "cowProduce": "Kosong" names no item)"},
    // fishing
    {"two catches", [](Json& f) { f["fishing"]["fishReaward"].erase(2); },
     R"(fishing: field "fishReaward": must list at least 3 catches)"},
    {"catch that is no item", [](Json& f) { f["fishing"]["fishReaward"][1] = "Whale"; },
     R"(fishing: field "fishReaward"[1]: "Whale" names no item)"},
    {"hook too big to move", [](Json& f) { f["fishing"]["hookSize"] = 0.25; },
     R"(fishing: field "hookSize": must be at most 0.2)"},
    {"fish without smoothing", [](Json& f) { f["fishing"]["smoothMotion"] = 0; },
     R"(fishing: field "smoothMotion": must be above 0)"},
    {"fish below the bar", [](Json& f) { f["fishing"]["fishPosition"] = -0.1; },
     R"(fishing: field "fishPosition": must be from 0 to 1)"},
    {"hook above the bar", [](Json& f) { f["fishing"]["hookPosition"] = 1.5; },
     R"(fishing: field "hookPosition": must be from 0 to 1)"},
    {"hook position as text", [](Json& f) { f["fishing"]["hookPosition"] = "low"; },
     R"(fishing: field "hookPosition": expected a number, found string)"},
    // advertising
    {"no reward to offer", [](Json& f) { f["ads"]["rewardItemList"] = Json::array(); },
     R"(ads: field "rewardItemList": must be a list of at least one tool name)"},
    {"reward that is an item", [](Json& f) { f["ads"]["rewardItemList"][1] = "Turnip"; },
     R"(ads: field "rewardItemList"[1]: "Turnip" names no tool)"},
    {"offers back to back", [](Json& f) { f["ads"]["timeIntrestitialShow"] = 0; },
     R"(ads: field "timeIntrestitialShow": must be above 0)"},
    {"ads that load at once", [](Json& f) { f["ads"]["localProvider"].erase("loadDelay"); },
     R"(ads.localProvider: field "loadDelay": missing)"},
};

// Applies the rows one by one and checks two things about each message: that it opens with the
// file name and that it contains the row's fragment.
TEST(ContentLoader, RefusesEachBadFileNamingTheFileEntryAndField) {
    // The unchanged base must load first. If it did not, the cases below could be refused for a
    // fault of the base rather than for their own.
    ASSERT_EQ(LoadError(ValidBase()), "");
    for (const BadCase& bad : kBadCases) {
        // Built anew inside the loop so that the faults do not pile up from one case to the next.
        Json file = ValidBase();
        bad.change(file);
        const std::string error = LoadError(file);
        // rfind with position 0 can match at the very start alone, so a result of 0 means the
        // message begins with the file name.
        EXPECT_EQ(error.rfind("content.json: ", 0), 0u) << bad.fault << ": " << error;
        // The fragment may stand anywhere in the message, and the actual text is printed on
        // failure so that a reworded message is easy to compare.
        EXPECT_NE(error.find(bad.message), std::string::npos) << bad.fault << ": got \"" << error << '"';
    }
}

// A section left out would start a game without that part of the world and without a
// word, so every one is required, and its absence names the file and the section.
TEST(ContentLoader, RefusesAFileWithoutAnyOfItsSections) {
    // The loop walks this object while erasing from a copy, so the iteration is not disturbed.
    const Json base = ValidBase();
    ASSERT_EQ(LoadError(base), "");
    for (const auto& [section, value] : base.items()) {
        Json file = base;
        file.erase(section);
        // The whole message is compared. A missing section must be reported before references into
        // it are resolved: without "items", the answer is that the field is missing, not that a
        // plant's produce names no item.
        EXPECT_EQ(LoadError(file), "content.json: field \"" + section + "\": missing") << section;
    }
}

TEST(ContentLoader, CaveTuningLoadsIntoPlace) {
    // The cave is taken by value out of a temporary Content, so it remains usable after the rest
    // of the content is destroyed at the end of this statement.
    const furrow::CaveValues cave = LoadContent(ValidBase().dump(), "content.json", nullptr).cave;
    // Mined items stay as names here, unlike the fishing rewards, which are resolved to item
    // pointers.
    EXPECT_EQ(cave.miningItem, (std::vector<std::string>{"Stone", "Lumber", "Egg", "Milk", "Turnip"}));
    ASSERT_EQ(cave.depthBands.size(), 2u);
    // The second band is the one checked, which shows that the list is read past its first entry
    // and that the gap at floor 10 survives loading.
    EXPECT_EQ(cave.depthBands[1].firstFloor, 11);
    EXPECT_EQ(cave.depthBands[1].lastFloor, 20);
    EXPECT_EQ(cave.depthBands[1].items, 5);
    EXPECT_EQ(cave.descentWait, 0.5f);
}

// A shortcut to the bands by reference; one case even replaces the whole list through it.
Json& Bands(Json& file) { return file["cave"]["depthBands"]; }

// Works like kBadCases, for the cave section. The least allowed start of a band follows from the
// one before it: the first ends at floor 9, so the second must start at 10 or deeper, and 9 is
// refused. In the case with four mining items the second band still asks for five, and the message
// expected is the one about the list's length.
const BadCase kBadCaveCases[] = {
    {"no cave", [](Json& f) { f.erase("cave"); }, R"(content.json: field "cave": missing)"},
    {"ore that is no item", [](Json& f) { f["cave"]["miningItem"][3] = "Mithril"; },
     R"(cave: field "miningItem"[3]: "Mithril" names no item)"},
    {"four mining items", [](Json& f) { f["cave"]["miningItem"].erase(4); },
     R"(cave: field "miningItem": must list 5 entries, not 4)"},
    {"bands overlapping", [](Json& f) { Bands(f)[1]["firstFloor"] = 9; },
     R"(cave.depthBands[1]: field "firstFloor": must be at least 10, not 9)"},
    {"band ending above its start", [](Json& f) { Bands(f)[0]["lastFloor"] = 0; },
     R"(cave.depthBands[0]: field "lastFloor": must be at least 1, not 0)"},
    {"band below the first floor", [](Json& f) { Bands(f)[0]["firstFloor"] = 0; },
     R"(cave.depthBands[0]: field "firstFloor": must be at least 1)"},
    {"band offering a sixth item", [](Json& f) { Bands(f)[1]["items"] = 6; },
     R"(cave.depthBands[1]: field "items": must be from 1 to 5, not 6)"},
    {"band offering nothing", [](Json& f) { Bands(f)[0]["items"] = 0; }, R"(cave.depthBands[0]: field "items")"},
    {"unknown band field", [](Json& f) { Bands(f)[0]["odds"] = 3; }, R"(cave.depthBands[0]: field "odds": unknown)"},
    {"bands not a list", [](Json& f) { Bands(f) = Json::object(); }, R"(cave: field "depthBands": expected a list)"},
    {"cave below floor 1", [](Json& f) { f["cave"]["floor"] = 0; }, R"(cave: field "floor": must be at least 1)"},
    {"descent without a wait", [](Json& f) { f["cave"]["descentWait"] = 0; },
     R"(cave: field "descentWait": must be above 0)"},
};

// Runs the cave rows on newly built files as the general test does, but checks the fragment alone
// and not the start of the message.
TEST(ContentLoader, RefusesABadCaveNamingTheEntryAndField) {
    for (const BadCase& bad : kBadCaveCases) {
        Json file = ValidBase();
        bad.change(file);
        const std::string error = LoadError(file);
        EXPECT_NE(error.find(bad.message), std::string::npos) << bad.fault << ": got \"" << error << '"';
    }
}

TEST(ContentLoader, RepeatedFieldIsRefusedRatherThanOverwritten) {
    // Works on text because a Json object holds one value per key, so a repeated field would
    // vanish before the loader could see it.
    const std::string text = ValidBase().dump();
    const std::string price = R"("price":60)";
    std::string twice = text;
    // The first match is replaced. Dumped objects have their keys in sorted order, which puts the
    // items section ahead of the other prices, and Turnip at items[0] costs 60. Its record then
    // reads "price":60,"price":6. Egg has the same price but comes later in the list.
    twice.replace(twice.find(price), price.size(), price + R"(,"price":6)");
    // The unedited text loads, so the refusal below can be put down to the repeated field.
    EXPECT_EQ(LoadError(Json::parse(text)), "");
    try {
        LoadContent(twice, "content.json", nullptr);
        // Reached when nothing was thrown. FAIL records the failure and leaves the test.
        FAIL() << "a repeated field loaded";
    } catch (const ContentError& error) {
        // The entry appears as items[0] without the name "Turnip" that the readers' messages add
        // after the index.
        EXPECT_STREQ(error.what(), R"(content.json: items[0]: field "price" appears twice in one object)");
    }
}

// What the parser itself refuses reads as the readers' faults do: the file, the entry
// and the field, and for a syntax error the line and column, never the parser's codes.
TEST(ContentLoader, ParseFaultsNameTheFileTheEntryAndTheField) {
    // These texts lack the required sections, yet the parser's complaint must win, since it arises
    // before the content is examined. 1e999 is valid JSON but beyond the range of a double, and
    // the message repeats it as written. Lines and columns count from 1: in the third line of the
    // tools case, two spaces, "tools", the colon, a space and the bracket fill columns 1 to 12, so
    // the stray comma is at column 13. The case with byte 0xFF uses an ordinary string because a
    // raw one would keep the escape as plain characters.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"items": [{"name": "Turnip", "price": 1e999}]})",
         R"(content.json: items[0]: field "price": 1e999 is too large a number)"},
        {R"({"newGame": {"bag": {"items": [1, -1e400]}}})",
         R"(content.json: newGame.bag: field "items"[1]: -1e400 is too large a number)"},
        {R"({"money": 1E+999})", R"(content.json: field "money": 1E+999 is too large a number)"},
        {R"([0, 1e999])", R"(content.json: [1]: 1e999 is too large a number)"},
        {"{\n  \"items\": [],\n  \"tools\": [,]\n}",
         R"(content.json: JSON syntax error at line 3, column 13: unexpected ',' (in field "tools"[0]))"},
        {R"({"shops": {"carpenter": {"items": ["Lumber" "Stone"]}}})",
         R"(content.json: JSON syntax error at line 1, column 51: unexpected '"' (in shops.carpenter, field "items"[1]))"},
        {R"({"items": [{"name": tru}]})",
         R"(content.json: JSON syntax error at line 1, column 24: unexpected '}' (in items[0], field "name"))"},
        {"{\"items\": [{\"name\": \"Tur\xff\"}]}",
         R"(content.json: JSON syntax error at line 1, column 25: unexpected byte 0xFF (in items[0], field "name"))"},
        {R"({"items": [{"name": "Turnip")",
         R"(content.json: JSON syntax error at line 1, column 28: the text ends too early (in items[0], field "name"))"},
        {R"({"cave": {"floors": 3, "floors": 4}})",
         R"(content.json: cave: field "floors" appears twice in one object)"},
    };
    for (const auto& c : cases) {
        // Names the input in the failure output, as the cases carry no label of their own.
        SCOPED_TRACE(c.text);
        try {
            LoadContent(c.text, "content.json", nullptr);
            // Records a failure without leaving the test, so the remaining texts are still tried.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& error) {
            // Compares the complete message, so the path, the position and the wording all have to
            // match.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(ContentLoader, SyntaxErrorNamesFileAndLine) {
    // An empty text, an unclosed object and an unclosed array: each ends before a value is
    // complete. The last one also shows that syntax is judged before the loader asks for an object
    // at the top level.
    for (const char* broken : {"", "{", "[1, 2"}) {
        try {
            // A different file name from the other tests, which shows that the message uses the
            // name passed in and not a fixed one.
            LoadContent(broken, "other.json", nullptr);
            FAIL() << "loaded \"" << broken << '"';
        } catch (const ContentError& error) {
            // Checks the beginning of the message alone; the column and the explanation after it
            // differ between the three texts.
            EXPECT_EQ(std::string(error.what()).rfind("other.json: JSON syntax error at line 1", 0), 0u)
                << error.what();
        }
    }
}

// Every sprite the base file's records are drawn with, by the art's naming.
std::vector<std::string> BaseSpriteNames() {
    // Five items and two tools with one picture each; the plant's six stages are added below,
    // which makes 13 names. A record added to ValidBase needs its names here, or the tests that
    // load art will see it refused.
    std::vector<std::string> names{"item/turnip", "item/lumber", "item/stone",       "item/milk",
                                   "item/egg",    "tool/hoe",    "tool/turnip_seeds"};
    // The stage names belong to the art and do not always match the fields: "sprout" fills
    // spourtImage, for example.
    for (const char* stage : {"seed", "sprout", "youth", "youth1", "adult", "dry"}) {
        names.push_back(std::string("plant/turnip_seeds/") + stage);
    }
    return names;
}

// Builds art that exists in name only. The sprites share the same numbers because the tests using
// them look at nothing but the name and the address.
engine::Assets AssetsWith(const std::vector<std::string>& names) {
    engine::Assets assets;
    for (const std::string& name : names) assets.AddSprite({name, 1, 16, 16, 16});
    return assets;
}

TEST(ContentLoader, ResolvesEverySpriteWhenArtIsLoaded) {
    // Must outlive the content loaded from it, whose records point at these sprites.
    const engine::Assets assets = AssetsWith(BaseSpriteNames());
    const Content content = LoadContent(ValidBase().dump(), "content.json", &assets);
    const furrow::Catalogue& catalogue = content.catalogue;
    // Compares addresses, so the icon has to be the sprite held by assets. This test checks the
    // pointers, while the next one checks what happens when one of the names is absent.
    EXPECT_EQ(catalogue.FindItem("Turnip")->Icon, assets.FindSprite("item/turnip"));
    EXPECT_EQ(catalogue.FindTool("Turnip Seeds")->Icon, assets.FindSprite("tool/turnip_seeds"));
    const furrow::Plant* plant = furrow::FindPlant(catalogue.plants(), "Turnip Seeds");
    EXPECT_EQ(plant->seedImage, assets.FindSprite("plant/turnip_seeds/seed"));
    EXPECT_EQ(plant->spourtImage, assets.FindSprite("plant/turnip_seeds/sprout"));
    // The turnip does not regrow: the look it keeps when ripe is its ripe picture.
    EXPECT_EQ(plant->youth1Image, assets.FindSprite("plant/turnip_seeds/adult"));
    EXPECT_EQ(plant->dryImage, assets.FindSprite("plant/turnip_seeds/dry"));
}

// Takes one sprite away at a time and expects a refusal naming the record and the field, then
// shows that an empty art set is not checked at all.
TEST(ContentLoader, MissingSpriteIsRefusedOnlyWhenArtIsLoaded) {
    struct Case {
        const char* sprite;
        const char* message;
    };
    // The messages name the field that lacks a picture, which is not always called after the
    // sprite. Removing "adult" is reported under youth1Image because the turnip does not regrow,
    // and its youth1 look uses the ripe picture.
    const Case cases[] = {
        {"item/stone", R"(items[2] "Stone": field "Icon": no sprite "item/stone")"},
        {"tool/turnip_seeds", R"(tools[1] "Turnip Seeds": field "Icon": no sprite "tool/turnip_seeds")"},
        {"plant/turnip_seeds/adult", R"(plants[0] "Turnip Seeds": field "youth1Image")"},
        {"plant/turnip_seeds/dry", R"(plants[0] "Turnip Seeds": field "dryImage")"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names = BaseSpriteNames();
        // Removes the entries equal to the given name; the list is rebuilt for each case, so the
        // other 12 sprites are present.
        std::erase(names, c.sprite);
        const engine::Assets assets = AssetsWith(names);
        EXPECT_NE(LoadError(ValidBase(), &assets).find(c.message), std::string::npos) << c.sprite;
    }
    // A non-null pointer to art without sprites behaves like no art: the content loads and nothing
    // is refused. What turns the check on is having sprites, not the pointer alone.
    const engine::Assets noArt{};
    EXPECT_EQ(LoadError(ValidBase(), &noArt), "");
}

}  // namespace
