/*
 * Builds a small farm scene in memory and runs it frame by frame, with a simulated pointer for
 * input and recorded sounds and log lines for output. The plant, item and tool records are made
 * once, in the constructor, and belong to the fixture. The scene is made by a builder registered
 * under a name, so the first load and each reload run the same steps and point the fixture's raw
 * pointers at the new objects. Settings for the layout therefore take effect at the next load, and
 * object pointers a test copied before a reload must be fetched again.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/null_rig.hpp"
#include "tests/support/test_clip.hpp"
#include "engine/animator.hpp"
#include "engine/audio/sound_player.hpp"
#include "engine/box_collider.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/platform/null/null_platform.hpp"
#include "engine/sprite.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/core/game_manager.hpp"
#include "game/farming/dirt_controller.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/items/plant.hpp"
#include "game/items/plant_data_base.hpp"
#include "game/items/tools.hpp"
#include "game/persistence/farm_data.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/persistence/storage_save_data.hpp"

namespace furrow::test {

// A small "MainGame" for the farm: the hub with its mirrors, bag and sound player, a
// plant catalogue of a turnip (spring, once) and a tomato (spring, regrows), the tools
// that work a plot, and plots of block A laid out in a row, each with a collider, its
// soil renderer and a plant renderer. Saving is on, into a data folder of the test's own,
// so a reload of the scene reads back what the plots saved.
class FarmFixture : public ::testing::Test, protected furrow_test::NullRig {
protected:
    static constexpr float kFrame = 1.0f / 60;

    // One plot for the next build. The letter less 'A' picks the row of the farm's mirrors, and
    // only five rows are filled, so it runs from 'A' to 'E'; blockID is the zero-based place
    // within that row.
    struct PlotLayout {
        char farmID = 'A';
        int blockID = 0;
        DirtType soil = DirtType::Flat;
    };

    // The rig gets a function rather than the pointer itself, because hudAnimator is still null
    // here and changes with every build.
    FarmFixture() : NullRig("farm", 3, [this] { return hudAnimator; }) { MakeCatalogue(); }

    void SetUp() override {
        Record();
        engine_.scenes.Register("MainGame", [this](engine::Scene& scene) { Build(scene); });
        engine_.scenes.LoadScene("MainGame");
        Frame();  // start steps
        // Drops what the load and the start steps recorded, so a test counts from zero.
        Drain();
    }

    // Unloads while the sprites, items and tools still exist. They are members of this class and
    // are destroyed before the base that holds the engine, yet the scene's components point at
    // them.
    void TearDown() override { engine_.scenes.UnloadAll(); }

    // Ends the scene and builds it again from the same data folder, as a relaunch does.
    void Reload() {
        // Build appends to this list, spaces the plots by its size and writes farmData through
        // every entry, so pointers left from the old scene would shift the new plots and be
        // written through after their objects are gone.
        plots.clear();
        engine_.scenes.LoadScene("MainGame");
        Frame();  // the old scene goes at the end of this frame
        Frame();  // start steps of the new one
    }

    void Frame() { engine_.RunFrame(kFrame); }
    // A finger down on `plot` for one frame and up on the next.
    void TapPlot(DirtController* plot) {
        TapAt(engine_.scenes.active()->WorldToScreen(plot->gameObject().transform.position()));
    }
    // The frame between the two pointer changes is what lets the engine see the press; without it
    // the release would overwrite the press unseen.
    void TapAt(engine::Vec2 screen) {
        platform_.SetPointer(true, screen);
        Frame();
        platform_.SetPointer(false, screen);
        Frame();
    }
    void Hold(Tools* tool) { game->toolEquip = tool; }
    void Drain() {
        uiUpdates = 0;
        output_.Drain();
    }
    std::vector<std::string> Sounds() { return output_.Sounds(); }
    std::vector<std::string> Log() { return output_.Log(); }
    // Call Drain before the step under test, or an earlier save may be taken for its own.
    bool Saved() { return furrow_test::Has(Log(), "Save Success!!"); }

    // Sows the turnip into a tilled plot and forgets the sounds and lines that made.
    void Sow(DirtController* plot, Tools& seeds) {
        // Planting works with the tool in hand, so the seeds are held just for the call and the
        // former tool is put back, even if the last seed emptied the hand. The final Drain also
        // clears anything recorded before the sowing.
        Tools* held = game->toolEquip;
        Hold(&seeds);
        plot->Planting();
        Hold(held);
        Drain();
    }

    // The plot's mirror entries, as the save takes them.
    std::string MirrorPlant(const DirtController* plot) const {
        // For farmID 'C' and blockID 4 this reads row 2, entry 4.
        return farm->plantName(plot->farmID - 'A')[plot->blockID];
    }
    std::string MirrorSoil(const DirtController* plot) const {
        return farm->dirtStat(plot->farmID - 'A')[plot->blockID];
    }
    int MirrorDays(const DirtController* plot) const { return farm->dayGrow(plot->farmID - 'A')[plot->blockID]; }

    const engine::Sprite* SoilLook(const DirtController* plot) const { return plot->spriteComponent->sprite; }
    const engine::Sprite* PlantLook(const DirtController* plot) const { return plot->plantSprite->sprite; }

    static std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
        return furrow_test::TestClip(name);
    }

    void MakeCatalogue() {
        for (const char* name : {"flat", "dry", "wet", "turnip/seed", "turnip/spourt", "turnip/youth", "turnip/youth1",
                                 "turnip/adult", "turnip/dry", "tomato/seed", "tomato/spourt", "tomato/youth",
                                 "tomato/youth1", "tomato/adult", "tomato/dry"})
            sprites[name].name = name;
        turnipItem.name = "Turnip";
        tomatoItem.name = "Tomato";
        // The numbers are seedGrow, spourtGrow, youthGrow, youth1Grow and harvestAge, so the
        // turnip is ripe at dayGrow 5 and the tomato at 6.
        turnip = MakePlant("Turnip", "turnip", &turnipItem, 1, 2, 3, 4, 5, false);
        tomato = MakePlant("Tomato", "tomato", &tomatoItem, 1, 3, 4, 5, 6, true);
        turnipSeeds = MakeTool("Turnip", "Seed", 5);
        tomatoSeeds = MakeTool("Tomato", "Seed", 5);
        hoe = MakeTool("Hoe", "Hoe", 0);
        can = MakeTool("Watering Can", "Watering Can", 0);
        can.waterStock = 10;
        sickle = MakeTool("Sickle", "Sickle", 0);
        hammer = MakeTool("Hammer", "Hammer", 0);
        axe = MakeTool("Axe", "", 0);
    }
    // The ages must be passed in rising order as the parameters stand. The plant keeps addresses
    // of entries in `sprites` and of `produce`, so both must outlive it.
    Plant MakePlant(const std::string& name, const std::string& art, const Item* produce, int seed, int spourt,
                    int youth, int youth1, int harvest, bool regrow) {
        Plant p;
        p.name = name;
        p.harvestProduce = produce;
        p.seasonType = "Spring";
        p.seedImage = &sprites[art + "/seed"];
        p.seedGrow = seed;
        p.spourtImage = &sprites[art + "/spourt"];
        p.spourtGrow = spourt;
        p.youthImage = &sprites[art + "/youth"];
        p.youthGrow = youth;
        p.youth1Image = &sprites[art + "/youth1"];
        p.youth1Grow = youth1;
        p.adultImage = &sprites[art + "/adult"];
        p.dryImage = &sprites[art + "/dry"];
        p.harvestAge = harvest;
        p.reGrow = regrow;
        return p;
    }
    static Tools MakeTool(const std::string& name, const std::string& type, int stock) {
        Tools t;
        t.name = name;
        t.toolType = type;
        t.seedStock = stock;
        t.tools = type != "Seed";
        return t;
    }
    // Throws on a name MakeCatalogue did not enter, where operator[] would quietly add a blank
    // sprite. Looks are compared by address, as in SoilLook(plot) == Look("wet").
    const engine::Sprite* Look(const std::string& name) { return &sprites.at(name); }

    void Build(engine::Scene& scene) {
        scene.CreateObject("Camera").AddComponent<engine::Camera>();
        if (plotsBeforeHub) BuildPlots(scene);
        engine::GameObject& hub = scene.CreateObject("GameManager");
        game = &hub.AddComponent<GameManager>();
        farm = &hub.AddComponent<FarmData>();
        hub.AddComponent<LivestockData>();
        storage = &hub.AddComponent<StorageSaveData>();
        bag = &hub.AddComponent<BagData>();
        // Every load starts the mirrors with no plants and flat soil, so a crop found after Reload
        // came from the save.
        for (int block = 0; block < 5; ++block) {
            farm->plantName(block).fill("Kosong");
            farm->dirtStat(block).fill("Flat");
        }
        // Each name list has the same length as its sum list, so one slot index fits both.
        storage->toolsBoxName.assign(15, "Kosong");
        storage->toolsBoxSum.assign(15, 0);
        storage->shelfName.assign(15, "Kosong");
        storage->shelfSum.assign(15, 0);
        storage->shippingBoxName.assign(15, "Kosong");
        storage->shippingBoxSum.assign(15, 0);
        storage->bagToolsName.assign(6, "Kosong");
        storage->bagToolsSum.assign(6, 0);
        storage->bagItemName.assign(9, "Kosong");
        game->storageData = storage;
        game->bagData = bag;
        game->saving = true;
        game->timeSpeed = 1000;  // the clock steps only when a test asks
        hudAnimator = &scene.CreateObject("HUD").AddComponent<engine::Animator>();
        game->uIAnimator = hudAnimator;
        game->SE = &scene.CreateObject("SE").AddComponent<engine::SoundPlayer>();
        game->hoeSound = Clip("hoe");
        game->wateringSound = Clip("watering");
        game->alertSound = Clip("alert");
        game->plantingSound = Clip("planting");
        game->harvestSound = Clip("harvest");
        game->sickleSound = Clip("sickle");
        game->hammerSound = Clip("hammer");
        // The listener ends with the hub, but the count belongs to the fixture and runs on across
        // a Reload until Drain.
        game->OnUiUpdate.AddListener(hub.lifetime(), [this] { ++uiUpdates; });
        ItemToolDataBase& catalogue = scene.CreateObject("Catalogue").AddComponent<ItemToolDataBase>();
        catalogue.items = {&turnipItem, &tomatoItem};
        // These are the fixture's own tools, not copies, so a test can change `can.waterStock`
        // directly. Build does not restock them.
        catalogue.tools = {&turnipSeeds, &tomatoSeeds, &hoe, &can, &sickle, &hammer, &axe};
        PlantDataBase& plants = scene.CreateObject("Plants").AddComponent<PlantDataBase>();
        plants.plants = {&turnip, &tomato};
        if (!plotsBeforeHub) BuildPlots(scene);
        // Done last because plots built before the hub exist before this scene's FarmData does.
        for (DirtController* plot : plots) plot->farmData = farm;
    }
    void BuildPlots(engine::Scene& scene) {
        for (const PlotLayout& layout : plotLayouts) {
            engine::GameObject& object =
                scene.CreateObject(std::string("Plot ") + layout.farmID + std::to_string(layout.blockID));
            // The size is read before this plot is appended, so three plots stand at x = 0, 2 and
            // 4.
            object.transform.localPosition = {static_cast<float>(plots.size()) * 2, 0};
            object.AddComponent<engine::BoxCollider>();
            object.AddComponent<engine::SpriteRenderer>();
            DirtController& plot = object.AddComponent<DirtController>();
            plot.farmID = layout.farmID;
            plot.blockID = layout.blockID;
            plot.SetDirtStatus(layout.soil);
            plot.plantSprite = &scene.CreateObject("Plant", &object).AddComponent<engine::SpriteRenderer>();
            plot.flatDirt = Look("flat");
            plot.dryDirt = Look("dry");
            plot.wetDirt = Look("wet");
            plots.push_back(&plot);
        }
    }

    // A map keeps its entries in place as it grows, so the sprite addresses held by plants and
    // plots stay valid.
    std::map<std::string, engine::Sprite> sprites;
    Item turnipItem, tomatoItem;
    Plant turnip, tomato;
    Tools turnipSeeds, tomatoSeeds, hoe, can, sickle, hammer, axe;

    // What the next build lays out: plots of block A at 0, 1 and 2 by default.
    std::vector<PlotLayout> plotLayouts{{'A', 0, DirtType::Flat}, {'A', 1, DirtType::Flat}, {'A', 2, DirtType::Flat}};
    // SetUp has already built one scene when a test body runs, so changing this or plotLayouts
    // there needs a Reload to show.
    bool plotsBeforeHub = false;

    // The scene owns what these point to; they are null until the first build.
    GameManager* game = nullptr;
    FarmData* farm = nullptr;
    StorageSaveData* storage = nullptr;
    BagData* bag = nullptr;
    engine::Animator* hudAnimator = nullptr;
    std::vector<DirtController*> plots;
    int uiUpdates = 0;
};

}  // namespace furrow::test
