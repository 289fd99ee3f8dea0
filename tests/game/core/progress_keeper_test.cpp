// The farm's progress: the orders board's requests, the statistics and achievements, and
// the file they live in beside the save.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/ui/label.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/progress_keeper.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/persistence/progress_file.hpp"
#include "game/scene/content.hpp"
#include "game/shop/order_generator.hpp"
#include "game/ui/achievement_banner.hpp"
#include "game/ui/orders_panel.hpp"
#include "game/ui/statistics_page.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/support/fifo_unblocker.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

using furrow::Order;
using furrow_test::GameFixture;
namespace fs = std::filesystem;

furrow::ProgressKeeper& Keeper(GameFixture& f) { return *f.scene().FindObjectOfType<furrow::ProgressKeeper>(); }

furrow::Item& ItemNamed(GameFixture& f, const std::string& name) { return *f.app().content().catalogue.FindItem(name); }

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

fs::path InData(GameFixture& f, const std::string& name) { return fs::path(f.dataDir()) / name; }

// Starts a game past its tutorial, with its first save written.
void Begin(GameFixture& f) {
    f.Tap("Tutorial Close");
    f.RunFrames(2);
    f.game().Saving();
    f.RunFrame();
}

std::set<std::string> Names(const std::vector<const furrow::Item*>& items) {
    std::set<std::string> names;
    for (const furrow::Item* item : items) names.insert(item->name);
    return names;
}

// ---- drawing the requests ----------------------------------------------------------------------

// The same farm on the same day always asks for the same; other days and other farms ask
// for other things; every request is for something the season offers, in the counts the
// content allows, and pays more than the shipping box would for it.
TEST(OrderGeneratorTest, TheSameFarmAndDayAskTheSameAndEveryRequestIsFair) {
    GameFixture f;
    const furrow::OrderValues& values = f.app().content().orders;
    const furrow::OrderGenerator generator(values);
    std::set<std::vector<std::string>> seen;
    for (std::size_t season = 0; season < 4; ++season) {
        const std::set<std::string> offered = Names(values.seasonItems[season]);
        for (std::int32_t date = 1; date <= 30; ++date) {
            const std::vector<Order> drawn =
                generator.Draw(1234, static_cast<std::int32_t>(season) * 30 + date, season, date);
            SCOPED_TRACE("season " + std::to_string(season) + ", date " + std::to_string(date));
            ASSERT_EQ(drawn.size(), static_cast<std::size_t>(values.perDay));
            std::vector<std::string> items;
            for (const Order& order : drawn) {
                EXPECT_TRUE(offered.contains(order.item)) << order.item;
                EXPECT_GE(order.count, values.minCount);
                EXPECT_LE(order.count, values.maxCount);
                EXPECT_GT(order.reward, ItemNamed(f, order.item).price * order.count) << order.item;
                EXPECT_FALSE(order.filled);
                items.push_back(order.item);
            }
            EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), items.size())
                << "three different items";
            const std::vector<Order> again =
                generator.Draw(1234, static_cast<std::int32_t>(season) * 30 + date, season, date);
            EXPECT_TRUE(
                std::equal(drawn.begin(), drawn.end(), again.begin(), again.end(), [](const Order& a, const Order& b) {
                    return a.item == b.item && a.count == b.count && a.reward == b.reward;
                }));
            std::vector<std::string> day;
            for (const Order& order : drawn) day.push_back(order.item + " x" + std::to_string(order.count));
            seen.insert(day);
        }
    }
    EXPECT_GT(seen.size(), 100u) << "the days of a year ask for many different things";
    const auto other = generator.Draw(99, 1, 0, 1);
    const auto mine = generator.Draw(1234, 1, 0, 1);
    EXPECT_FALSE(other[0].item == mine[0].item && other[1].item == mine[1].item && other[2].item == mine[2].item &&
                 other[0].count == mine[0].count);
}

// Winter sells no seeds: its requests are for fish and the shallow cave's ores only;
// each growing season offers its own crops.
TEST(OrderGeneratorTest, EachSeasonOffersWhatCanBeGotThen) {
    GameFixture f;
    const auto& seasons = f.app().content().orders.seasonItems;
    const std::set<std::string> winter = Names(seasons[3]);
    EXPECT_EQ(winter, (std::set<std::string>{"Sardine", "Bass", "Tuna", "Stone", "Copper Ore"}));
    EXPECT_TRUE(Names(seasons[0]).contains("Turnip"));
    EXPECT_FALSE(Names(seasons[0]).contains("Pumpkin"));
    EXPECT_TRUE(Names(seasons[2]).contains("Pumpkin"));
    EXPECT_FALSE(Names(seasons[1]).contains("Gold Ore")) << "too deep for the first weeks";
}

// The board draws from its own generator: a seeded run's draws from the game's random
// source are the same whether or not the board drew a year of requests.
TEST(OrderGeneratorTest, TheGamesRandomSourceIsNeverDrawnFrom) {
    std::vector<float> withBoard;
    std::vector<float> without;
    for (bool draw : {true, false}) {
        GameFixture f("MainGame", 42);
        if (draw)
            for (int day = 0; day < 120; ++day) {
                Keeper(f).progress.statistics.daysPlayed = day;
                Keeper(f).DrawTodaysOrders();
            }
        std::vector<float>& values = draw ? withBoard : without;
        for (int i = 0; i < 5; ++i) values.push_back(f.engine().random.Value());
    }
    EXPECT_EQ(withBoard, without);
}

// ---- handing requests over -------------------------------------------------------------------

// A tap on the board opens the page and stops the clock; Give hands a request over from
// the bag: its pieces leave, the money rises, both files are saved, and a relaunch the
// same day shows the same requests with the filled one still filled.
TEST(OrdersBoardTest, ARequestIsHandedOverFromTheBagAndKeptOverARelaunch) {
    GameFixture f;
    Begin(f);
    furrow::ProgressKeeper& keeper = Keeper(f);
    keeper.progress.orders.requests = {{"Turnip", 2, 210, false}, {"Bass", 1, 210, false}, {"Stone", 3, 45, false}};
    f.game().Faded("Town");
    f.RunFrames(2);
    f.Tap("Orders Board");
    EXPECT_TRUE(f.scene().paused()) << "the clock stands still while the board is read";

    f.Tap("Order 1 Give");  // nothing in the bag yet
    const auto* panel = f.scene().FindObjectOfType<furrow::OrdersPanel>();
    EXPECT_EQ(f.game().uIController->messageText->text, "Bring 2 Turnip in your bag for this order");
    EXPECT_FALSE(keeper.progress.orders.requests[0].filled);

    furrow::BagData& bag = *f.game().bagData;
    for (const char* item : {"Turnip", "Pea", "Turnip"}) bag.AddItem(ItemNamed(f, item));
    const std::int32_t money = f.game().money;
    f.RunFrame();
    EXPECT_EQ(panel->rows[0].request->text, "2 Turnip (you have 2)");
    f.Tap("Order 1 Give");
    EXPECT_EQ(f.game().money, money + 210);
    EXPECT_EQ(furrow::ProgressKeeper::InBag("Turnip"), 0);
    EXPECT_EQ(bag.itemSlot[1]->name, "Pea") << "what the request did not ask for stays";
    EXPECT_EQ(panel->rows[0].giveCaption->text, "Done");
    EXPECT_EQ(keeper.progress.statistics.ordersFilled, 1);
    EXPECT_EQ(keeper.progress.statistics.orderDays, 1);
    EXPECT_EQ(keeper.progress.statistics.moneyEarned, 210);
    f.Tap("Order 1 Give");
    EXPECT_EQ(f.game().money, money + 210) << "a request is paid once";
    const auto* banner = f.scene().FindObjectOfType<furrow::AchievementBanner>();
    EXPECT_FALSE(banner->banner->activeSelf()) << "the banner waits while the page is open";
    f.Tap("Orders Close");
    EXPECT_FALSE(f.scene().paused());
    f.RunFrame();
    EXPECT_TRUE(banner->banner->activeSelf());
    EXPECT_EQ(banner->text->text, "Achievement: Good neighbour");

    f.Restart();
    furrow::ProgressKeeper& again = Keeper(f);
    EXPECT_EQ(f.game().money, money + 210);
    EXPECT_EQ(furrow::ProgressKeeper::InBag("Turnip"), 0);
    ASSERT_EQ(again.progress.orders.requests.size(), 3u);
    EXPECT_EQ(again.progress.orders.requests[0].item, "Turnip");
    EXPECT_TRUE(again.progress.orders.requests[0].filled);
    EXPECT_EQ(again.progress.orders.requests[2].item, "Stone");
}

// The next morning brings three new requests, none filled, and counts the day.
TEST(OrdersBoardTest, TheNextDayBringsNewRequests) {
    GameFixture f;
    Begin(f);
    furrow::ProgressKeeper& keeper = Keeper(f);
    const std::vector<Order> first = keeper.progress.orders.requests;
    keeper.progress.orders.requests[0].filled = true;
    f.game().NextDayEvent();
    f.RunFrame();
    const furrow::DailyOrders& next = keeper.progress.orders;
    EXPECT_EQ(next.date, 2);
    EXPECT_EQ(keeper.progress.statistics.daysPlayed, 1);
    ASSERT_EQ(next.requests.size(), 3u);
    EXPECT_TRUE(std::none_of(next.requests.begin(), next.requests.end(), [](const Order& o) { return o.filled; }));
    EXPECT_FALSE(std::equal(first.begin(), first.end(), next.requests.begin(), next.requests.end(),
                            [](const Order& a, const Order& b) { return a.item == b.item && a.count == b.count; }));
    f.Restart();
    EXPECT_EQ(Keeper(f).progress.orders.date, 2) << "the day's requests were written";
}

// ---- statistics and achievements ---------------------------------------------------------------

// What the player gathers is counted by kind; the night counts the day and the box's
// takings; each achievement is earned once, with one banner that leaves on its own.
TEST(AchievementsTest, EachIsEarnedOnceWithABannerAndTheStatisticsCount) {
    GameFixture f;
    Begin(f);
    furrow::ProgressKeeper& keeper = Keeper(f);
    const auto* banner = f.scene().FindObjectOfType<furrow::AchievementBanner>();
    EXPECT_FALSE(banner->banner->activeSelf());
    for (int i = 0; i < 10; ++i) f.game().OnGathered.Invoke(ItemNamed(f, "Turnip"));
    f.game().OnGathered.Invoke(ItemNamed(f, "Pea"));
    f.game().OnGathered.Invoke(ItemNamed(f, "Bass"));
    f.game().OnGathered.Invoke(ItemNamed(f, "Stone"));
    f.game().OnGathered.Invoke(ItemNamed(f, "Milk"));  // produce counts towards no figure
    f.RunFrames(2);
    const furrow::FarmStatistics& s = keeper.progress.statistics;
    EXPECT_EQ(s.crops, (std::map<std::string, std::int32_t>{{"Pea", 1}, {"Turnip", 10}}));
    EXPECT_EQ(s.fish, 1);
    EXPECT_EQ(s.ore, 1);
    EXPECT_EQ(keeper.progress.achievements,
              (std::vector<std::string>{"First harvest", "Ten of a kind", "First catch", "First ore"}));
    ASSERT_TRUE(banner->banner->activeSelf());
    EXPECT_EQ(banner->text->text, "Achievement: First harvest");
    f.Tap("Achievement Banner");
    f.RunFrames(2);
    EXPECT_EQ(banner->text->text, "Achievement: Ten of a kind") << "the next one follows";

    f.game().OnGathered.Invoke(ItemNamed(f, "Turnip"));
    f.RunFrame();
    EXPECT_EQ(keeper.progress.achievements.size(), 4u) << "earned once";
    f.RunSeconds(3 * 3 + 1);
    EXPECT_FALSE(banner->banner->activeSelf()) << "every banner has shown and gone";

    f.game().shippingBoxData->cropSum = 1500;
    f.game().NextDayEvent();
    f.RunFrame();
    EXPECT_EQ(s.daysPlayed, 1);
    EXPECT_EQ(s.moneyEarned, 1500);
    EXPECT_TRUE(keeper.Earned("First thousand"));

    const auto* record = f.scene().FindObjectOfType<furrow::StatisticsPage>();
    f.Tap("Info Tab");
    f.RunFrames(20);
    f.Tap("Farm Record Open");
    EXPECT_TRUE(f.scene().paused());
    EXPECT_NE(record->statisticsText->text.find("Money earned: 1500 G"), std::string::npos)
        << record->statisticsText->text;
    EXPECT_EQ(record->cropsText->text, "Crops by kind: Pea 1, Turnip 11");
    EXPECT_TRUE(record->figuresView->activeSelf());
    EXPECT_FALSE(record->achievementsView->activeSelf());
    f.Tap("Farm Record Switch");
    EXPECT_TRUE(record->achievementsView->activeSelf());
    EXPECT_EQ(record->switchCaption->text, "Figures");
    const std::string achievements = record->achievementColumns[0]->text + "\n" + record->achievementColumns[1]->text;
    EXPECT_NE(achievements.find("First harvest - earned"), std::string::npos) << achievements;
    EXPECT_NE(achievements.find("Green thumb - 12/100"), std::string::npos) << achievements;
    EXPECT_NE(achievements.find("A whole season - 1/30"), std::string::npos) << "every achievement is listed";

    f.Restart();
    EXPECT_EQ(Keeper(f).progress.statistics.crops.at("Turnip"), 11);
    EXPECT_EQ(Keeper(f).progress.achievements.size(), 5u);
}

// The animals kept and the cave's depth are seen rather than told.
TEST(AchievementsTest, TheFirstAnimalAndTheCavesDepth) {
    GameFixture f;
    Begin(f);
    furrow::ProgressKeeper& keeper = Keeper(f);
    f.game().livestockData->chicken = 1;
    f.RunFrame();
    EXPECT_TRUE(keeper.Earned("First animal"));
    EXPECT_FALSE(keeper.Earned("Cave floor 5"));
    EXPECT_EQ(keeper.Measure(furrow::AchievementMeasure::CaveFloor), 0);
}

// ---- the file --------------------------------------------------------------------------------

// A broken progress file is no reason not to play: the progress begins empty and the save
// is not touched; a bad field alone keeps what else could be read.
TEST(ProgressFileTest, ABrokenFileGivesEmptyProgressAndLeavesTheSaveAlone) {
    GameFixture f;
    Begin(f);
    f.game().OnGathered.Invoke(ItemNamed(f, "Turnip"));
    f.RunFrame();
    const std::string save = ReadAll(InData(f, "save.sav"));
    std::ofstream(InData(f, "progress.json"), std::ios::binary) << "{\"farm\": 7, \"achievements\": [";
    f.Restart();
    EXPECT_TRUE(Keeper(f).progress.achievements.empty());
    EXPECT_TRUE(Keeper(f).progress.statistics.crops.empty());
    EXPECT_EQ(Keeper(f).progress.orders.requests.size(), 3u) << "today's requests are drawn afresh";
    EXPECT_EQ(ReadAll(InData(f, "save.sav")), save);

    const furrow::ProgressFile::Parsed parsed = furrow::ProgressFile::Parse(
        R"({"farm": 9, "orders": 3, "achievements": ["Angler", 4], "statistics": {"fish": -2, "ore": 5, "crops": {"Pea": 2}}})");
    EXPECT_EQ(parsed.progress.farm, 9u);
    EXPECT_EQ(parsed.progress.achievements, std::vector<std::string>{"Angler"});
    EXPECT_EQ(parsed.progress.statistics.fish, 0);
    EXPECT_EQ(parsed.progress.statistics.ore, 5);
    EXPECT_EQ(parsed.progress.statistics.crops.at("Pea"), 2);
    EXPECT_FALSE(parsed.fault.empty());
}

// What is no small regular file is as broken as no JSON, and never stops the start.
TEST(ProgressFileTest, WhatIsNoSmallRegularFileGivesEmptyProgressAtOnce) {
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        std::function<void(const fs::path&)> plant;
    } cases[] = {
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"a file past the bound",
         [](const fs::path& at) { std::ofstream(at) << std::string(furrow::ProgressFile::kMaxBytes + 1, ' '); }},
    };
    GameFixture f;
    engine::FileSystem& files = f.engine().platform.files();
    const fs::path path = furrow::ProgressFile::Path(files);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(path);
        c.plant(path);
        furrow::PlayerProgress loaded;
        {
            furrow_test::FifoUnblocker unblocker(path);
            loaded = furrow::ProgressFile::Load(files, f.engine().log);
        }
        EXPECT_TRUE(loaded.achievements.empty());
        EXPECT_EQ(loaded.statistics.fish, 0);
    }
}

// What is written is what is read back.
TEST(ProgressFileTest, WhatIsWrittenReadsBackWhole) {
    furrow::PlayerProgress p;
    p.farm = 4000000000u;
    p.orders = {"Autumn", 12, 41, {{"Pumpkin", 2, 1350, true}, {"Bass", 1, 210, false}}};
    p.achievements = {"First harvest", "10,000 G earned"};
    p.statistics = {{{"Pumpkin", 30}}, 4, 50, 12345, 41, 6, 3, 26};
    const furrow::ProgressFile::Parsed read = furrow::ProgressFile::Parse(furrow::ProgressFile::Encode(p));
    EXPECT_EQ(read.fault, "");
    EXPECT_EQ(furrow::ProgressFile::Encode(read.progress), furrow::ProgressFile::Encode(p));
}

// Progress belongs to its farm: a new game starts it empty, and a save set aside takes
// its progress aside with the same suffix.
TEST(ProgressFileTest, ProgressFollowsItsFarm) {
    GameFixture f;
    Begin(f);
    f.game().OnGathered.Invoke(ItemNamed(f, "Turnip"));
    f.RunFrame();
    const std::uint32_t farm = Keeper(f).progress.farm;

    fs::remove(InData(f, "save.sav"));
    f.Restart();
    EXPECT_TRUE(Keeper(f).progress.achievements.empty()) << "a new game";
    EXPECT_NE(Keeper(f).progress.farm, farm);

    Begin(f);
    f.game().OnGathered.Invoke(ItemNamed(f, "Bass"));
    f.RunFrame();
    const std::string kept = ReadAll(InData(f, "progress.json"));
    std::ofstream(InData(f, "save.sav"), std::ios::binary) << "not a save";
    f.Restart();
    std::string asideSave;
    std::string asideProgress;
    for (const auto& entry : fs::directory_iterator(f.dataDir())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("save.sav.unreadable-")) asideSave = name.substr(8);
        if (name.starts_with("progress.json.unreadable-")) asideProgress = name.substr(13);
    }
    ASSERT_FALSE(asideSave.empty());
    EXPECT_EQ(asideProgress, asideSave) << "the same suffix";
    EXPECT_EQ(ReadAll(InData(f, "progress.json" + asideProgress)), kept);
    EXPECT_TRUE(Keeper(f).progress.achievements.empty());
}

// A farm from before progress was kept plays on, its progress beginning empty.
TEST(ProgressFileTest, ASaveWithoutProgressPlaysOn) {
    GameFixture f;
    Begin(f);
    f.game().money = 777;
    f.game().Saving();
    f.RunFrame();
    fs::remove(InData(f, "progress.json"));
    f.Restart();
    EXPECT_EQ(f.game().money, 777);
    EXPECT_FALSE(f.game().tutorial);
    EXPECT_TRUE(Keeper(f).progress.achievements.empty());
    EXPECT_EQ(Keeper(f).progress.orders.requests.size(), 3u);
    f.game().OnGathered.Invoke(ItemNamed(f, "Turnip"));
    f.RunFrame();
    EXPECT_TRUE(fs::exists(InData(f, "progress.json")));
    EXPECT_TRUE(Keeper(f).Earned("First harvest"));
}

}  // namespace
