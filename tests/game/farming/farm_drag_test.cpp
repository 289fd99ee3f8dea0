// A finger pressed on a plot and slid across the farm, in the whole game, through the
// engine's own pointer dispatch: a press, moves, a release.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/furrow/tappable_objects.hpp"
#include "engine/game_object.hpp"
#include "game/farming/dirt_controller.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/items/tools.hpp"
#include "game/ui/ui_controller.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "tests/support/game_fixture.hpp"

namespace furrow::test {
namespace {

using Strings = std::vector<std::string>;

// Block A, plot 1 to 9, as the player sees them: 1 2 3 across the top row.
struct PlotState {
    DirtType soil = DirtType::Flat;
    bool ripe = false;     // a turnip ready to harvest
    bool growing = false;  // a turnip a day short of it
};

struct DragCase {
    const char* what;
    const char* tool;               // "" for an empty hand
    std::vector<PlotState> before;  // plots 1, 2, 3, ... of block A
    Strings path;  // plots the finger goes over, from the press; "above" and "below" are the grass off the block
    std::vector<DirtType> soilAfter;
    Strings plantsAfter;  // "Kosong" or the plant's name, per plot
    Strings sounds;
    const char* notice;  // the line on the HUD after the drag, or "" for none
    int water = 10;      // in the can at the press
    int waterAfter = 10;
    int harvested = 0;  // turnips in the bag afterwards
};

class FarmDragTest : public ::testing::Test {
protected:
    FarmDragTest() {
        game.Tap("Tutorial Close");
        game.RunSeconds(1);
        game.game().weather = "Sunny";
    }

    DirtController& Plot(int n) {
        engine::GameObject* object = furrow::FindTappable(game.scene(), "Block A Plot " + std::to_string(n));
        return *object->GetComponent<DirtController>();
    }
    engine::Vec2 Where(const std::string& place) {
        if (place == "above") return Where("2") - engine::Vec2{0, 2 * Gap()};
        if (place == "below") return Where("8") + engine::Vec2{0, 2 * Gap()};
        return furrow::TapPoint(game.scene(), Plot(std::stoi(place)).gameObject());
    }
    float Gap() { return Where("2").x - Where("1").x; }  // screen pixels from a plot to the next

    Tools& Tool(const std::string& name) {
        for (Tools* tool : ItemToolDataBase::buat->tools)
            if (tool->name == name) return *tool;
        throw std::runtime_error("no tool " + name);
    }
    void Prepare(int n, const PlotState& state) {
        DirtController& plot = Plot(n);
        plot.DestroyPlant();
        plot.SetDirtStatus(state.ripe || state.growing ? DirtType::Dry : state.soil);
        if (state.ripe || state.growing) {
            Tools& seeds = Tool("Turnip Seeds");
            seeds.seedStock = 9;
            game.game().toolEquip = &seeds;
            plot.Planting();
            plot.dayGrow = plot.harvestAge - (state.ripe ? 0 : 1);
            plot.SetDirtStatus(state.soil);
        }
    }

    // Presses on the first place of `path`, slides through the others over a few frames
    // each, and lifts the finger on the last.
    void DragAlong(const Strings& path) {
        engine::Vec2 at = Where(path.front());
        game.PressAt(at);
        for (std::size_t i = 1; i < path.size(); ++i) {
            const engine::Vec2 to = Where(path[i]);
            for (int step = 1; step <= 4; ++step) game.MoveTo(at + (to - at) * (static_cast<float>(step) / 4));
            at = to;
        }
        game.Release();
    }

    std::string Notice() {
        const UIController& hud = *game.game().uIController;
        return hud.messagePanel->gameObject().activeInHierarchy() ? hud.messageText->text : "";
    }
    int Saves() {
        const Strings log = game.engine().log.Drain();
        return static_cast<int>(std::count(log.begin(), log.end(), "Save Success!!"));
    }
    // The clips played since the last call.
    Strings Sounds() { return game.engine().mixer.DrainPlayed(); }
    int TurnipsInBag() {
        int turnips = 0;
        for (const Item* item : game.game().bagData->itemSlot) turnips += item && item->name == "Turnip" ? 1 : 0;
        return turnips;
    }

    furrow_test::GameFixture game;
};

TEST_F(FarmDragTest, ADragWorksEachPlotItEntersOnceByTheRulesOfATap) {
    const DirtType F = DirtType::Flat, D = DirtType::Dry, W = DirtType::Wet;
    const char* const K = "Kosong";
    const char* const T = "Turnip Seeds";
    const std::vector<DragCase> cases{
        {"the hoe across a row",
         "Hoe",
         {{F}, {F}, {F}},
         {"1", "2", "3"},
         {D, D, D},
         {K, K, K},
         {"sfx/hoe", "sfx/hoe", "sfx/hoe"},
         ""},
        {"seeds across tilled and untilled plots",
         T,
         {{D}, {F}, {W}},
         {"1", "2", "3"},
         {D, F, W},
         {T, K, T},
         {"sfx/planting", "sfx/notice", "sfx/planting"},
         "Till the soil with the hoe before sowing"},
        {"the can until it runs dry",
         "Watering Can",
         {{D}, {D}, {D}, {F}, {F}, {W}},
         {"1", "2", "3", "6"},
         {W, W, D, F, F, W},
         {K, K, K, K, K, K},
         {"sfx/watering", "sfx/watering", "sfx/watering", "sfx/alert", "sfx/watering", "sfx/alert"},
         "The can is empty: fill it at the pond",
         2,
         0},
        {"an empty hand across ripe and unripe crops",
         "",
         {{D, true}, {W, false, true}, {W, true}},
         {"1", "2", "3"},
         {D, W, W},
         {K, T, K},
         {"sfx/harvest", "sfx/sickle", "sfx/notice", "sfx/harvest", "sfx/sickle"},
         "Turnip: ripe tomorrow",
         10,
         10,
         2},
        {"leaving the block and coming back",
         "Hoe",
         {{F}, {F}, {F}},
         {"1", "2", "above", "2", "3"},
         {D, D, D},
         {K, K, K},
         {"sfx/hoe", "sfx/hoe", "sfx/hoe"},
         ""},
        {"every reason once, in one line",
         "Hammer",
         {{F}, {D, false, true}, {F}, {F}, {F}, {D}},
         {"1", "2", "3", "6"},
         {F, D, F, F, F, F},
         {K, T, K, K, K, K},
         {"sfx/notice", "sfx/notice", "sfx/notice", "sfx/hammer"},
         "This soil is flat already; The hammer flattens empty soil"},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t i = 0; i < c.before.size(); ++i) Prepare(static_cast<int>(i) + 1, c.before[i]);
        game.game().bagData->itemSlot.assign(game.game().bagData->itemSlot.size(), nullptr);
        Tools* tool = std::string(c.tool).empty() ? nullptr : &Tool(c.tool);
        if (tool) tool->seedStock = 9;
        if (tool) tool->waterStock = c.water;
        game.game().toolEquip = tool;
        game.RunFrames(2);
        Sounds();
        Saves();
        game.game().uIController->messagePanel->gameObject().SetActive(false);

        DragAlong(c.path);
        for (std::size_t i = 0; i < c.soilAfter.size(); ++i) {
            SCOPED_TRACE("plot " + std::to_string(i + 1));
            EXPECT_EQ(Plot(static_cast<int>(i) + 1).DirtStatus(), c.soilAfter[i]);
            EXPECT_EQ(Plot(static_cast<int>(i) + 1).plantName, c.plantsAfter[i]);
        }
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_EQ(Saves(), 1) << "one save for the whole drag";
        if (tool) {
            EXPECT_EQ(tool->waterStock, c.waterAfter);
        }
        EXPECT_EQ(TurnipsInBag(), c.harvested);
    }
}

// Seeds that run out end the drag's sowing: the hand is empty then, and an empty hand
// would harvest, which the drag was not begun with.
TEST_F(FarmDragTest, TheLastSeedEndsTheSowing) {
    for (int n = 1; n <= 3; ++n) Prepare(n, {DirtType::Dry});
    Tools& seeds = Tool("Turnip Seeds");
    seeds.seedStock = 2;
    game.game().toolEquip = &seeds;
    DragAlong({"1", "2", "3"});
    EXPECT_EQ(Plot(1).plantName, "Turnip Seeds");
    EXPECT_EQ(Plot(2).plantName, "Turnip Seeds");
    EXPECT_EQ(Plot(3).plantName, "Kosong");
    EXPECT_EQ(game.game().toolEquip, nullptr);
    EXPECT_EQ(Notice(), "");
}

// A drag across every plot of a block writes the save once, when the finger lifts, and
// the save holds all nine plots.
TEST_F(FarmDragTest, NinePlotsMakeOneSaveWrittenWhenTheFingerLifts) {
    game.game().toolEquip = &Tool("Hoe");
    Saves();
    const Strings snake{"1", "2", "3", "6", "5", "4", "7", "8", "9"};
    engine::Vec2 at = Where(snake.front());
    game.PressAt(at);
    for (std::size_t i = 1; i < snake.size(); ++i) {
        for (int step = 1; step <= 4; ++step) game.MoveTo(at + (Where(snake[i]) - at) * (static_cast<float>(step) / 4));
        at = Where(snake[i]);
        EXPECT_EQ(Saves(), 0) << "nothing written while the finger is down";
    }
    game.Release();
    EXPECT_EQ(Saves(), 1);
    game.Restart();
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(Plot(n).DirtStatus(), DirtType::Dry) << "plot " << n;
}

// A press off the plots that slides onto them does what it always did: nothing to them.
TEST_F(FarmDragTest, ADragBegunOffThePlotsLeavesThemAlone) {
    game.game().toolEquip = &Tool("Hoe");
    DragAlong({"below", "7", "8", "9"});
    for (int n : {7, 8, 9}) EXPECT_EQ(Plot(n).DirtStatus(), DirtType::Flat);
}

}  // namespace
}  // namespace furrow::test
