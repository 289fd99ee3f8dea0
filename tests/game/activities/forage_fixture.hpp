/*
 * Builds a foraging scene in code and lets a test add spots to it, tap them and pass nights. The
 * constructor makes the item and tool records, SetUp registers Build and loads the scene through
 * it, and AddSpot then places spots in the active scene. Build fills in the pointers the tests
 * use, so they are valid from SetUp until TearDown. Sounds, log lines, triggers and UI updates
 * gather until Drain, which SetUp and AddSpot call so that a test sees just what it caused.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animator.hpp"
#include "engine/audio/sound_player.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/platform/null/null_platform.hpp"
#include "engine/polygon_collider.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/activities/foraging_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/items/tools.hpp"
#include "game/persistence/farm_data.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/persistence/storage_save_data.hpp"
#include "tests/support/null_rig.hpp"
#include "tests/support/test_clip.hpp"

namespace furrow::test {

// The scene values of one forage spot.
struct SpotValues {
    // The defaults make a Spring onion spot with no growth yet, so a test sets just the fields it
    // is about.
    std::string item = "Wild Onion";
    bool egg = false;
    bool wood = false;
    int eggIndex = 0;
    std::string seasonGrow = "Spring";
    int timeGrow = 2;
    int grow = 0;
};

// A small "MainGame" for foraging: the hub with its bag of three item slots, the
// mirrors, the livestock counts, the HUD animator and the sound player, a catalogue of
// the forage goods and two tools, and saving on into a data folder of the test's own.
// Spots are added by the test, each with its ripe look, a collider and a growing look.
class ForageFixture : public ::testing::Test, protected furrow_test::NullRig {
protected:
    static constexpr float kFrame = 1.0f / 60;

    // NullRig is constructed before hud is initialised and Build creates the animator later still,
    // so the rig gets a function that reads the pointer when called, not the pointer itself.
    ForageFixture() : NullRig("forage", 3, [this] { return hud; }) {
        for (const char* name : {"Wild Onion", "Lumber", "Egg"}) {
            Item& item = items_.emplace_back();
            item.name = name;
            item.itemType = "Other";
        }
        for (const char* name : {"Axe", "Hoe"}) {
            Tools& tool = tools_.emplace_back();
            // The tool type repeats the name, so a tool can be found by either.
            tool.name = tool.toolType = name;
            tool.tools = true;
        }
    }

    void SetUp() override {
        Record();
        engine_.scenes.Register("MainGame", [this](engine::Scene& scene) { Build(scene); });
        engine_.scenes.LoadScene("MainGame");
        Frame();
        Drain();
    }
    // The scene must go first: its components point into items_ and tools_, and those members are
    // destroyed before the NullRig base that holds the engine.
    void TearDown() override { engine_.scenes.UnloadAll(); }

    // A started spot, spaced along the x axis from the ones before it.
    ForagingController& AddSpot(const SpotValues& values) {
        engine::Scene& scene = *engine_.scenes.active();
        engine::GameObject& object = scene.CreateObject("Spot " + std::to_string(spots_.size()));
        // Spots stand two units apart and their colliders are one unit wide, so a tap at one's
        // centre cannot reach its neighbour. The third spot, with two before it, sits at x 4 and
        // covers 3.5 to 4.5.
        object.transform.localPosition = {2.0f * static_cast<float>(spots_.size()), 0};
        auto& spot = object.AddComponent<ForagingController>();
        spot.spriteComponent = &object.AddComponent<engine::SpriteRenderer>();
        auto& collider = object.AddComponent<engine::PolygonCollider>();
        collider.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        spot.collider = &collider;
        spot.growingLook = &scene.CreateObject(object.name + " Growing", &object);
        // The values go in before the frame below, because that frame runs the spot's start step.
        spot.item = &ItemNamed(values.item);
        spot.egg = values.egg;
        spot.wood = values.wood;
        spot.eggIndex = values.eggIndex;
        spot.seasonGrow = values.seasonGrow;
        spot.timeGrow = values.timeGrow;
        spot.grow = values.grow;
        spots_.push_back(&spot);
        Frame();  // its start step
        Drain();
        return spot;
    }

    void Frame() { engine_.RunFrame(kFrame); }
    void Nights(int count) {
        // Raises the next-day event directly, without moving the clock. The nights follow one
        // another with no frame between them, and a single frame runs after the last, even for a
        // count of zero.
        for (int i = 0; i < count; ++i) game->OnNextDay.Invoke();
        Frame();
    }
    // A finger down on the spot for one frame and up on the next.
    void Tap(const ForagingController& spot) {
        // The screen point is worked out from the spot's world position, which is why Build gives
        // the scene a camera. Down and up each get their own frame, so the press is seen before
        // the release replaces it.
        const engine::Vec2 screen = engine_.scenes.active()->WorldToScreen(spot.gameObject().transform.position());
        platform_.SetPointer(true, screen);
        Frame();
        platform_.SetPointer(false, screen);
        Frame();
    }

    // Shown and tappable, or hidden with its growing look in its place.
    static bool Showing(const ForagingController& spot) {
        // Both the sprite and the collider must be on. A false result means at least one is off,
        // not that both are.
        return spot.spriteComponent->enabled() && spot.collider->enabled();
    }
    static bool GrowingLookShown(const ForagingController& spot) { return spot.growingLook->activeSelf(); }

    void Drain() {
        uiUpdates = 0;
        output_.Drain();
    }
    std::vector<std::string> Sounds() { return output_.Sounds(); }
    std::vector<std::string> Log() { return output_.Log(); }
    std::vector<std::string> Triggers() { return output_.Triggers(); }

    // The name must be one the constructor added; any other records a test failure and yields no
    // record to refer to.
    Item& ItemNamed(const std::string& name) { return *Find(items_, name); }
    Tools& ToolNamed(const std::string& name) { return *Find(tools_, name); }
    std::vector<std::string> BagNames() const {
        std::vector<std::string> names;
        // An empty slot gives an empty string, so the list keeps one entry per slot and positions
        // match the bag's.
        for (const Item* item : bag->itemSlot) names.push_back(item ? item->name : "");
        return names;
    }

    GameManager* game = nullptr;
    BagData* bag = nullptr;
    StorageSaveData* mirrors = nullptr;
    LivestockData* livestock = nullptr;
    engine::Animator* hud = nullptr;
    int uiUpdates = 0;

private:
    // Returns the address of the stored record, not a copy, so a spot, the catalogue and a test
    // comparing pointers all mean the same object.
    template <class R>
    static R* Find(std::deque<R>& records, const std::string& name) {
        for (R& record : records)
            if (record.name == name) return &record;
        ADD_FAILURE() << "no record " << name;
        return nullptr;
    }

    // Runs when MainGame loads and replaces the pointers from any earlier load, so a test must not
    // keep its own across a reload.
    void Build(engine::Scene& scene) {
        scene.CreateObject("Camera").AddComponent<engine::Camera>();
        auto& catalogue = scene.CreateObject("Catalogue").AddComponent<ItemToolDataBase>();
        for (Item& item : items_) catalogue.items.push_back(&item);
        for (Tools& tool : tools_) catalogue.tools.push_back(&tool);
        engine::GameObject& hub = scene.CreateObject("GameManager");
        game = &hub.AddComponent<GameManager>();
        FarmData& farm = hub.AddComponent<FarmData>();
        for (int block = 0; block < 5; ++block) {
            farm.plantName(block).fill("Kosong");
            farm.dirtStat(block).fill("Flat");
        }
        livestock = &hub.AddComponent<LivestockData>();
        mirrors = &hub.AddComponent<StorageSaveData>();
        // Names and counts are lists of equal length, 15 entries for each box, so an index into
        // one fits the other. They start without a size and need assign, while the farm's rows
        // above are only filled.
        for (auto* names : {&mirrors->toolsBoxName, &mirrors->shelfName, &mirrors->shippingBoxName})
            names->assign(15, "Kosong");
        for (auto* counts : {&mirrors->toolsBoxSum, &mirrors->shelfSum, &mirrors->shippingBoxSum})
            counts->assign(15, 0);
        mirrors->bagToolsName.assign(6, "Kosong");
        mirrors->bagToolsSum.assign(6, 0);
        mirrors->bagItemName.assign(9, "Kosong");
        bag = &hub.AddComponent<BagData>();
        // The hub's parts are joined by hand here, and the bag and the mirrors must exist before
        // the game manager can point at them.
        game->storageData = mirrors;
        game->bagData = bag;
        game->saving = true;
        game->timeSpeed = 1000;  // the clock steps only when a test asks
        hud = &scene.CreateObject("HUD").AddComponent<engine::Animator>();
        game->uIAnimator = hud;
        game->SE = &scene.CreateObject("SE").AddComponent<engine::SoundPlayer>();
        game->harvestSound = furrow_test::TestClip("harvest");
        game->axeSound = furrow_test::TestClip("axe");
        game->alertSound = furrow_test::TestClip("alert");
        // The listener is tied to the hub's lifetime, so it ends with the scene and a reload does
        // not count an update twice.
        game->OnUiUpdate.AddListener(hub.lifetime(), [this] { ++uiUpdates; });
        // Spots from an earlier load are gone with their scene; clearing the list restarts names
        // and positions from zero.
        spots_.clear();
    }

    // A deque keeps its elements in place as it grows at the end, so the addresses handed to the
    // catalogue and the spots stay valid; a vector could move them.
    std::deque<Item> items_;
    std::deque<Tools> tools_;
    std::vector<ForagingController*> spots_;
};

}  // namespace furrow::test
