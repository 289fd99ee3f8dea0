// Save folders and save files that the game did not write the way it writes them: what
// is at the file names is never trusted, and nothing read from a file can break play.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <cmath>
#include <limits>

#include "engine/animator.hpp"
#include "engine/light_2d.hpp"
#include "engine/platform/disk_file_system.hpp"
#include "engine/scene.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/ui/label.hpp"
#include "game/ads/ad_script.hpp"
#include "game/core/day_night_cycle_controller.hpp"
#include "game/farming/dirt_controller.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/catalogue_lookup.hpp"
#include "game/items/item.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/items/shelf_data.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/items/tool_box_data.hpp"
#include "game/items/tools.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/ui/ui_controller.hpp"
#include "game/persistence/save_record_codec.hpp"
#include "tests/support/fifo_unblocker.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using furrow_test::FifoUnblocker;
using furrow_test::GameFixture;

std::string SavePath(GameFixture& fixture) { return fixture.dataDir() + "/save.sav"; }

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void SaveNow(GameFixture& fixture) {
    fixture.game().Saving();
    fixture.RunFrame();
}

furrow::SaveData SavedRecord(GameFixture& fixture) {
    const auto read = furrow::DecodeSaveRecord(Contents(SavePath(fixture)));
    EXPECT_TRUE(read.record) << read.error;
    return read.record.value_or(furrow::SaveData());
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Saves the running game, changes its record as a hand-made file would, writes that
// over the save and relaunches on it.
template <class Change>
void RelaunchOnAChangedSave(GameFixture& fixture, Change change) {
    SaveNow(fixture);
    furrow::SaveData record = SavedRecord(fixture);
    change(record);
    std::string error;
    ASSERT_TRUE(
        engine::DiskFileSystem("", "").WriteFileAtomic(SavePath(fixture), furrow::EncodeSaveRecord(record), error))
        << error;
    fixture.Restart();
    ASSERT_TRUE(fixture.game().load) << "the changed save did not load";
}

bool Logged(GameFixture& fixture, const std::string& fragment) {
    const auto& lines = fixture.engine().log.lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

std::vector<fs::path> SetAside(GameFixture& fixture) {
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(fixture.dataDir()))
        if (entry.path().filename().string().starts_with("save.sav.unreadable-")) aside.push_back(entry.path());
    return aside;
}

TEST(HostileSaveTest, AFifoAtTheSaveIsSetAsideWithoutWaitingAndANewGameSaves) {
    GameFixture fixture;
    fixture.game().money = 4321;
    SaveNow(fixture);
    const std::string path = SavePath(fixture);
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);

    {
        FifoUnblocker unblocker(path);
        fixture.Restart();
    }
    EXPECT_TRUE(Logged(fixture, "is not a regular file")) << "the start waited on the FIFO";
    EXPECT_TRUE(fixture.game().tutorial);
    EXPECT_FALSE(fixture.game().load);
    const auto aside = SetAside(fixture);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::is_fifo(aside[0]));

    // The new game saves into a regular file again, and a relaunch reads it.
    fixture.game().money = 77;
    SaveNow(fixture);
    EXPECT_TRUE(fs::is_regular_file(path));
    fixture.Restart();
    EXPECT_EQ(fixture.game().money, 77);
    EXPECT_TRUE(fixture.game().load);
}

// What lies at the temporary name, a link to another file or a second name of one, is
// replaced, and the file it leads to keeps its bytes.
TEST(HostileSaveTest, ASaveNeverWritesThroughWhatLiesAtTheTemporaryName) {
    const struct {
        const char* kind;
        void (*plant)(const fs::path& victim, const fs::path& temporary);
    } cases[] = {
        {"symbolic link",
         [](const fs::path& victim, const fs::path& temporary) { fs::create_symlink(victim, temporary); }},
        {"hard link",
         [](const fs::path& victim, const fs::path& temporary) { fs::create_hard_link(victim, temporary); }},
        {"dangling link",
         [](const fs::path& victim, const fs::path& temporary) {
             fs::create_symlink(victim.string() + ".absent", temporary);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        GameFixture fixture;
        const fs::path victim = fs::path(fixture.dataDir()) / "precious.txt";
        std::ofstream(victim) << "not the game's";
        c.plant(victim, SavePath(fixture) + ".tmp");

        fixture.game().money = 2468;
        SaveNow(fixture);
        EXPECT_EQ(Contents(victim), "not the game's");
        EXPECT_FALSE(fs::exists(victim.string() + ".absent"));
        EXPECT_FALSE(fs::is_symlink(SavePath(fixture)));
        EXPECT_EQ(SavedRecord(fixture).money, 2468);

        fixture.Restart();
        EXPECT_EQ(fixture.game().money, 2468);
        fixture.game().money = 2469;
        SaveNow(fixture);
        EXPECT_EQ(SavedRecord(fixture).money, 2469);
        EXPECT_EQ(Contents(victim), "not the game's");
    }
}

// Sales a save put at the limit stay there: shipping more, the total and the night's
// pay-out never wrap to a loss.
TEST(HostileSaveTest, SalesAndMoneyFromASaveStopAtTheLimitInsteadOfWrapping) {
    GameFixture fixture;
    fixture.Tap("Tutorial Close");  // the open tutorial holds the game still
    RelaunchOnAChangedSave(fixture, [](furrow::SaveData& r) {
        r.cropSum = kMax;
        r.produceSum = 1;
        r.mineSum = kMax;
        r.money = kMax - 10;
    });
    auto& game = fixture.game();
    furrow::ShippingBoxData& box = *game.shippingBoxData;
    fixture.RunFrame();
    EXPECT_EQ(box.allSum, kMax);

    // One more turnip into the box.
    furrow::Item* turnip = furrow::RestoreSlot(furrow::ItemToolDataBase::buat->items, std::string("Turnip"), nullptr);
    ASSERT_NE(turnip, nullptr);
    ASSERT_TRUE(game.bagData->AddItem(*turnip));
    box.shippingBoxShow = true;
    game.ItemStorageClick(0);
    box.shippingBoxShow = false;
    EXPECT_EQ(box.cropSum, kMax);

    game.uIAnimator->SetTrigger("NextDay");
    fixture.RunSeconds(8);
    EXPECT_EQ(game.date, 2);
    EXPECT_EQ(game.money, kMax);
    EXPECT_EQ(box.allSum, 0);
    // And the save after the night keeps the money at the limit.
    SaveNow(fixture);
    EXPECT_EQ(SavedRecord(fixture).money, kMax);
}

// The rewarded ad's panel offering `count` of the seed bag `name`, and the player
// collecting it.
void CollectAdReward(GameFixture& fixture, const std::string& name, std::int32_t count) {
    furrow::AdScript& ad = *fixture.scene().FindObjectOfType<furrow::AdScript>();
    ad.rewardItem = furrow::RestoreSlot(furrow::ItemToolDataBase::buat->tools, name, nullptr);
    ASSERT_NE(ad.rewardItem, nullptr) << name;
    ad.randomSumReward = count;
    ad.Collect();
}

// Counts a save put at the limit never wrap: what would carry a stack past it is
// refused as a full container refuses (its notice, nothing lost, no money taken), and
// stacks summed on load stop at the limit. Each case plays on the changed save, saves
// and relaunches, and finds the counts where the refusal left them.
TEST(HostileSaveTest, AStackAtTheLimitRefusesMoreAndNothingWraps) {
    using furrow::SaveData;
    using Game = furrow::GameManager;
    constexpr std::size_t kTurnipSlot = 4;  // the bag's tool slot with the new game's turnip seeds
    auto bagSeedsAtTheLimit = [](SaveData& r) { r.bagToolStock[kTurnipSlot] = kMax; };
    auto boxSeeds = [](SaveData& r, std::int32_t count) {
        r.toolBoxSlot[4] = "Turnip Seeds";
        r.stockToolBoxSlot[4] = count;
    };
    struct Case {
        const char* what;
        std::function<void(SaveData&)> save;
        // Tapped names; "drag NAME" drags the named list up into view, "collect NAME"
        // takes the seed bag NAME as an ad's reward.
        std::vector<std::string> taps;
        const char* notice;                                  // part of the HUD's line, or null when nothing is refused
        std::function<void(Game&, const SaveData&)> expect;  // after the save and a relaunch
    };
    const Case cases[] = {
        {"a stone stored onto a full shelf stack",
         [](SaveData& r) {
             r.shelfSlot[0] = "Stone";
             r.shelfSlotStock[0] = kMax;
             r.bagItemSlot[0] = "Stone";
         },
         {"Farm House Door", "Shelf", "Item Slot 1"},
         "The shelf has no room for Stone",
         [](Game& g, const SaveData& r) {
             EXPECT_EQ(r.shelfSlotStock[0], kMax);
             EXPECT_EQ(r.bagItemSlot[0], "Stone");
             EXPECT_EQ(g.shelfData->stoneSum, kMax);
         }},
        {"two shelf stacks that together pass the limit, on load alone",
         [](SaveData& r) {
             r.shelfSlot[0] = r.shelfSlot[1] = "Stone";
             r.shelfSlotStock[0] = kMax;
             r.shelfSlotStock[1] = 1;
         },
         {},
         nullptr,
         [](Game& g, const SaveData& r) {
             EXPECT_EQ(g.shelfData->stoneSum, kMax);
             EXPECT_EQ(r.shelfSlotStock[0], kMax);
             EXPECT_EQ(r.shelfSlotStock[1], 1);
         }},
        {"the bag's seeds stored onto a full tool-box stack",
         [&](SaveData& r) { boxSeeds(r, kMax); },
         {"Farm House Door", "Tool Box", "Tool Slot 5"},
         "The tool box is full",
         [](Game& g, const SaveData& r) {
             EXPECT_EQ(r.stockToolBoxSlot[4], kMax);
             EXPECT_EQ(r.bagToolSlot[kTurnipSlot], "Turnip Seeds");
             EXPECT_EQ(r.bagToolStock[kTurnipSlot], 18);
             EXPECT_EQ(g.toolBoxData->stockSlot[4], kMax);
         }},
        {"the box's seeds taken back onto the bag's full count",
         [&](SaveData& r) {
             bagSeedsAtTheLimit(r);
             boxSeeds(r, 3);
         },
         {"Farm House Door", "Tool Box", "Storage Slot 5"},
         "Your bag is full",
         [](Game& g, const SaveData& r) {
             EXPECT_EQ(r.bagToolStock[kTurnipSlot], kMax);
             EXPECT_EQ(r.stockToolBoxSlot[4], 3);
             EXPECT_EQ(g.bagData->toolStock[kTurnipSlot], kMax);
         }},
        {"seeds bought onto the bag's full count",
         [&](SaveData& r) {
             bagSeedsAtTheLimit(r);
             r.money = 5000;
         },
         {"Road To Town", "General Store Door", "drag Shop List", "General Store Seed 1", "Shop Buy"},
         "Your bag is full",
         [](Game& g, const SaveData& r) {
             EXPECT_EQ(r.money, 5000);
             EXPECT_EQ(r.bagToolStock[kTurnipSlot], kMax);
             EXPECT_EQ(r.bagToolSlot[5], "Kosong") << "the seeds went into a second slot";
             EXPECT_EQ(g.bagData->toolStock[kTurnipSlot], kMax);
         }},
        {"the ad's seed bag collected onto the bag's full count",
         bagSeedsAtTheLimit,
         {"collect Turnip Seeds"},
         "Your bag is full",
         [](Game& g, const SaveData& r) {
             EXPECT_EQ(r.bagToolStock[kTurnipSlot], kMax);
             EXPECT_EQ(r.bagToolSlot[5], "Kosong") << "the seeds went into a second slot";
             EXPECT_EQ(g.bagData->toolStock[kTurnipSlot], kMax);
         }},
        {"grass bought onto a full stock",
         [](SaveData& r) {
             r.totalCowFood = kMax;
             r.money = 5000;
         },
         {"Road To Town", "Poultry Door", "Poultry Grass", "Shop Buy"},
         "No room for more grass",
         [](Game& g, const SaveData& r) {
             EXPECT_EQ(r.money, 5000);
             EXPECT_EQ(r.totalCowFood, kMax);
             EXPECT_EQ(g.livestockData->cowFoodStock, kMax);
         }},
        {"fodder bought onto a full stock",
         [](SaveData& r) {
             r.totalChickenFood = kMax;
             r.money = 5000;
         },
         {"Road To Town", "Poultry Door", "Poultry Foder", "Shop Buy"},
         "No room for more fodder",
         [](Game&, const SaveData& r) {
             EXPECT_EQ(r.money, 5000);
             EXPECT_EQ(r.totalChickenFood, kMax);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture fixture;
        fixture.Tap("Tutorial Close");
        RelaunchOnAChangedSave(fixture, c.save);
        for (const std::string& step : c.taps) {
            if (step.starts_with("drag ")) fixture.Drag(step.substr(5), {0, -300});
            else if (step.starts_with("collect ")) CollectAdReward(fixture, step.substr(8), 2);
            else fixture.Tap(step);
            fixture.RunSeconds(2);  // the walk through a door fades in and out
        }
        const std::string shown = fixture.game().uIController->messageText->text;
        if (c.notice) {
            EXPECT_NE(shown.find(c.notice), std::string::npos) << "the HUD said: " << shown;
        }
        SaveNow(fixture);
        fixture.Restart();
        c.expect(fixture.game(), SavedRecord(fixture));
    }
}

// Turnips saved when they took longer to ripen: at or past today's harvest day each is
// ripe (it looks ripe and an empty hand harvests it), the night does not grow it on,
// and its day stays as the file wrote it.
TEST(HostileSaveTest, CropsSavedPastTheirHarvestDayAreRipeAndKeepTheirDay) {
    GameFixture fixture;
    fixture.Tap("Tutorial Close");
    RelaunchOnAChangedSave(fixture, [](furrow::SaveData& r) {
        for (std::size_t i = 0; i < 4; ++i) {
            r.plantNameA[i] = "Turnip Seeds";
            r.dirtStatA[i] = "Wet";
            r.dayGrowA[i] = static_cast<std::int32_t>(2 + i);
        }
        r.toolEquip = "Kosong";
        r.season = "Spring";
    });
    auto plot = [&](int n) {
        engine::GameObject* object = furrow::FindTappable(fixture.scene(), "Block A Plot " + std::to_string(n));
        return object ? object->GetComponent<furrow::DirtController>() : nullptr;
    };
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("plot A" + std::to_string(n));
        ASSERT_NE(plot(n), nullptr);
        EXPECT_TRUE(plot(n)->Ripe());
        EXPECT_EQ(plot(n)->plantSprite->sprite, plot(n)->youth1Image) << "not the ripe look";
    }
    fixture.output().Drain();
    fixture.Tap("Block A Plot 4");
    EXPECT_TRUE(furrow_test::Has(fixture.output().Sounds(), "sfx/harvest"));
    EXPECT_EQ(fixture.game().bagData->itemSlot[0]->name, "Turnip");
    EXPECT_EQ(plot(4)->plantName, "Kosong");

    fixture.game().uIAnimator->SetTrigger("NextDay");
    fixture.RunSeconds(8);
    ASSERT_EQ(fixture.game().date, 2);
    SaveNow(fixture);
    fixture.Restart();
    const furrow::SaveData saved = SavedRecord(fixture);
    EXPECT_EQ(std::vector<std::int32_t>(saved.dayGrowA.begin(), saved.dayGrowA.begin() + 4),
              (std::vector<std::int32_t>{2, 3, 4, 0}));
    EXPECT_EQ(plot(3)->plantSprite->sprite, plot(3)->youth1Image);
    fixture.Tap("Block A Plot 3");
    EXPECT_EQ(plot(3)->plantName, "Kosong") << "the relaunched crop was not harvested";
}

// A clock a save put off the dial comes back on it and then runs as a clock does.
TEST(HostileSaveTest, AClockOffTheDialComesBackOnItAndRuns) {
    const struct {
        std::int32_t minute, hour;
        std::int32_t onDialMinute, onDialHour;
    } cases[] = {
        {kMax, kMax, 50, 23}, {kMin, kMin, 0, 0}, {35, 7, 30, 7}, {-10, -1, 0, 0},
        {60, 24, 50, 23},     {40, 3, 40, 3},     {0, 13, 0, 13}, {50, 11, 50, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minute) + " min, " + std::to_string(c.hour) + " h");
        GameFixture fixture;
        RelaunchOnAChangedSave(fixture, [&](furrow::SaveData& r) {
            r.timeMinut = c.minute;
            r.timeHour = c.hour;
        });
        auto& game = fixture.game();
        EXPECT_EQ(game.timeMinut, c.onDialMinute);
        EXPECT_EQ(game.timeHour, c.onDialHour);
        // Half an hour of steps (and a night, should one begin) stays on the dial.
        for (int step = 0; step < 3; ++step) {
            game.timing = 0;
            fixture.RunFrame();
            EXPECT_TRUE(game.timeMinut >= 0 && game.timeMinut <= 50 && game.timeMinut % 10 == 0) << game.timeMinut;
            EXPECT_TRUE(game.timeHour >= 0 && game.timeHour <= 24) << game.timeHour;
        }
    }
}

// A light time that is no number comes back in range; the light keeps its colours, and
// the next save holds a number again. An ordinary time comes back as saved.
TEST(HostileSaveTest, ALightTimeThatIsNoNumberComesBackInRange) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const struct {
        float saved;
        float restored;
    } cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {-std::numeric_limits<float>::quiet_NaN(), 0},
        {kInf, 1},
        {-kInf, 0},
        {0.625f, 0.625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        GameFixture fixture;
        RelaunchOnAChangedSave(fixture, [&](furrow::SaveData& r) { r.dayNight = c.saved; });
        const float time = fixture.game().dayNightCycleController->time;
        EXPECT_NEAR(time, c.restored, 0.001f);
        fixture.RunFrames(3);
        const engine::Color light = fixture.scene().globalLight->color;
        EXPECT_TRUE(std::isfinite(light.r) && std::isfinite(light.g) && std::isfinite(light.b))
            << "the light went dark";
        SaveNow(fixture);
        EXPECT_NEAR(SavedRecord(fixture).dayNight, c.restored, 0.001f);
    }
}

}  // namespace
