#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/null_rig.hpp"
#include "tests/support/test_clip.hpp"
#include "engine/animator.hpp"
#include "engine/audio/sound_player.hpp"
#include "engine/engine.hpp"
#include "engine/platform/null/null_platform.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/items/shelf_data.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/items/tool_box_data.hpp"
#include "game/items/tools.hpp"
#include "game/persistence/farm_data.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/persistence/storage_save_data.hpp"

namespace furrow::test {

// A small "MainGame": the hub with the bag, the mirrors, a catalogue of a few items and
// tools, the HUD animator and the three containers, on the null platform with saving on.
// Each build makes fresh catalogue records, so after `Restart` whatever the bag holds
// came back through the save file. `author` fills the mirrors as a scene would.
class ItemsFixture : public ::testing::Test, protected furrow_test::NullRig {
protected:
    static constexpr float kFrame = 1.0f / 60;

    ItemsFixture() : NullRig("items", 3, [this] { return hud; }) {
        Record();
        engine_.scenes.Register("MainGame", [this](engine::Scene& scene) { Build(scene); });
    }

    ~ItemsFixture() override { engine_.scenes.UnloadAll(); }

    // Builds the scene with the mirrors as `author` leaves them and runs the start steps.
    void Launch(std::function<void(StorageSaveData&, BagData&)> author = {}) {
        author_ = std::move(author);
        engine_.scenes.LoadScene("MainGame");
        Frame();
        Drain();
    }
    // Ends the scene and starts it again from the save file, as a relaunch does.
    void Restart() {
        engine_.scenes.LoadScene("MainGame");
        Frame();  // the old scene ends and the new one is built
        Frame();  // its start steps
        Drain();
    }
    void Frame(float dt = kFrame) { engine_.RunFrame(dt); }
    // The pointer's state for the next frame.
    void SetPointer(bool held, engine::Vec2 screen) { platform_.SetPointer(held, screen); }

    // Forgets the sounds, log lines and triggers so far.
    void Drain() { output_.Drain(); }
    std::vector<std::string> Played() { return output_.Sounds(); }
    // Every log line since the last Drain, however often it is asked.
    std::vector<std::string> Logged() { return output_.LogSinceDrain(); }
    std::vector<std::string> Triggers() { return output_.Triggers(); }

    Item& ItemNamed(const std::string& name) { return *Find(catalogue->items, name); }
    Tools& ToolNamed(const std::string& name) { return *Find(catalogue->tools, name); }

    static std::vector<std::string> Kosong(std::size_t n) { return std::vector<std::string>(n, "Kosong"); }

    GameManager* game = nullptr;
    BagData* bag = nullptr;
    StorageSaveData* mirrors = nullptr;
    ItemToolDataBase* catalogue = nullptr;
    engine::Animator* hud = nullptr;
    ToolBoxData* toolBox = nullptr;
    ShelfData* shelf = nullptr;
    ShippingBoxData* shipping = nullptr;
    std::deque<Tools> extraTools_;  // records a test adds to the catalogue

private:
    template <class R>
    static R* Find(const std::vector<R*>& list, const std::string& name) {
        auto it = std::find_if(list.begin(), list.end(), [&](const R* r) { return r->name == name; });
        EXPECT_NE(it, list.end()) << name;
        return it == list.end() ? nullptr : *it;
    }

    static std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
        return furrow_test::TestClip(name);
    }

    void FillCatalogue() {
        // Records of earlier builds stay alive: the scene they belonged to may not be gone yet.
        const struct {
            const char* name;
            const char* type;
            int price;
        } items[] = {{"Turnip", "Crop", 60},     {"Milk", "Produce", 150}, {"Copper", "Mine", 80},
                     {"Sardine", "Fishing", 40}, {"Lumber", "Other", 10},  {"Stone", "Mine", 5},
                     {"Trinket", "Relic", 999}};
        for (const auto& i : items) {
            Item& item = items_.emplace_back();
            item.name = i.name;
            item.itemType = i.type;
            item.price = i.price;
            catalogue->items.push_back(&item);
        }
        const struct {
            const char* name;
            const char* type;
            bool durable;
            int water;
        } tools[] = {{"Hoe", "Hoe", true, 0},
                     {"Watering Can", "Watering Can", true, 10},
                     {"Sickle", "Sickle", true, 0},
                     {"Turnip", "Seed", false, 0},
                     {"Potato", "Seed", false, 0}};
        for (const auto& t : tools) {
            Tools& tool = tools_.emplace_back();
            tool.name = t.name;
            tool.toolType = t.type;
            tool.tools = t.durable;
            tool.waterStock = t.water;
            catalogue->tools.push_back(&tool);
        }
    }

    void Build(engine::Scene& scene) {
        catalogue = &scene.CreateObject("Catalogue").AddComponent<ItemToolDataBase>();
        FillCatalogue();
        engine::GameObject& hub = scene.CreateObject("GameManager");
        game = &hub.AddComponent<GameManager>();
        game->SE = &hub.AddComponent<engine::SoundPlayer>();
        hub.AddComponent<FarmData>();
        hub.AddComponent<LivestockData>();
        bag = &hub.AddComponent<BagData>();
        game->bagData = bag;
        game->saving = true;
        game->equipSound = Clip("equip");
        game->waterRestockSound = Clip("water");
        game->alertSound = Clip("alert");
        hud = &scene.CreateObject("HUD").AddComponent<engine::Animator>();
        game->uIAnimator = hud;

        engine::GameObject& storage = scene.CreateObject("Storage");
        mirrors = &storage.AddComponent<StorageSaveData>();
        mirrors->toolsBoxName = Kosong(15);
        mirrors->toolsBoxSum.assign(15, 0);
        mirrors->shelfName = Kosong(15);
        mirrors->shelfSum.assign(15, 0);
        mirrors->shippingBoxName = Kosong(15);
        mirrors->shippingBoxSum.assign(15, 0);
        mirrors->bagToolsName = Kosong(6);
        mirrors->bagToolsSum.assign(6, 0);
        mirrors->bagItemName = Kosong(9);
        game->storageData = mirrors;
        toolBox = &storage.AddComponent<ToolBoxData>();
        shelf = &storage.AddComponent<ShelfData>();
        shipping = &storage.AddComponent<ShippingBoxData>();
        game->toolBoxData = toolBox;
        game->shelfData = shelf;
        game->shippingBoxData = shipping;
        if (author_) author_(*mirrors, *bag);
    }

    std::function<void(StorageSaveData&, BagData&)> author_;
    std::deque<Item> items_;
    std::deque<Tools> tools_;
};

}  // namespace furrow::test
