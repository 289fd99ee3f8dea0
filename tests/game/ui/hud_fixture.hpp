/*
 * Builds a small scene in code for HUD tests: a hub with the game manager, a switched-off object
 * with the item and livestock records, and a canvas whose labels, icons and panels are wired into
 * the UIController. SetUp registers Build as the scene's recipe, loads it, runs one frame for the
 * start steps and only then hands the records to the hub. Tests reach the scene through the
 * pointers that Build fills in, and move time on themselves with Frame. Those pointers are good
 * only until TearDown unloads the scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/platform/null/null_platform.hpp"
#include "engine/scene.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll_list.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/shelf_data.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/items/tool_box_data.hpp"
#include "game/items/tools.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/persistence/storage_save_data.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/support/null_rig.hpp"

namespace furrow::test {

// The hub and a HUD with every widget the HUD paints. The bag and the containers sit on
// an object that is never activated, so they are plain records here: their own restore
// steps do not run and the tests fill their slots directly.
class HudFixture : public ::testing::Test, protected furrow_test::NullRig {
protected:
    static constexpr float kFrame = 1.0f / 60;

    HudFixture() : NullRig("hud", 3) {}

    // The lambda captures this fixture, so loading "MainGame" writes the pointers below. They are
    // set by the time the first frame has run, and the assignments after it rely on that.
    void SetUp() override {
        engine_.scenes.Register("MainGame", [this](engine::Scene& scene) { Build(scene); });
        engine_.scenes.LoadScene("MainGame");
        Frame();  // start steps
        // Handed over by hand after the start steps, so these assignments have the last word on
        // which records the hub uses.
        game->bagData = bag;
        game->toolBoxData = toolBox;
        game->shelfData = shelf;
        game->shippingBoxData = shippingBox;
        game->livestockData = livestock;
    }

    // The sprites and records below are members of this class and are destroyed before the NullRig
    // base. Unloading here takes the scene down while everything its widgets may point at still
    // exists.
    void TearDown() override { engine_.scenes.UnloadAll(); }

    void Frame(float dt = kFrame) { engine_.RunFrame(dt); }
    // Enough frames for a panel fade to finish.
    void FinishFades() {
        // Twelve frames of 1/60 s make 0.2 s; a fade longer than that needs a higher count.
        for (int i = 0; i < 12; ++i) Frame();
    }

    // Asks the widget component for its enabled flag. The message panel is switched through its
    // object's SetActive instead, so a test of that one has to look at the object.
    static bool Shown(const engine::Component* widget) { return widget->enabled(); }

    void Build(engine::Scene& scene) {
        engine::GameObject& hub = scene.CreateObject("GameManager");
        game = &hub.AddComponent<GameManager>();
        game->timeSpeed = 1000;  // the clock stays put
        // The bag writes its mirrors when the capacity rule moves its slots.
        game->storageData = &hub.AddComponent<StorageSaveData>();

        engine::GameObject& data = scene.CreateObject("Data");
        // Switched off before the components are added, so none of them ever sits on an active
        // object.
        data.SetActive(false);
        bag = &data.AddComponent<BagData>();
        toolBox = &data.AddComponent<ToolBoxData>();
        shelf = &data.AddComponent<ShelfData>();
        shippingBox = &data.AddComponent<ShippingBoxData>();
        livestock = &data.AddComponent<LivestockData>();

        engine::GameObject& canvas = scene.CreateObject("HUD");
        game->uIAnimator = animator = &canvas.AddComponent<engine::Animator>();
        hud = &canvas.AddComponent<UIController>();
        hud->seasonText = &Label(scene, "Season", canvas);
        hud->minutText = &Label(scene, "Minute", canvas);
        hud->hourText = &Label(scene, "Hour", canvas);
        hud->dateText = &Label(scene, "Date", canvas);
        hud->amPmText = &Label(scene, "AM PM", canvas);
        hud->moneyText = &Label(scene, "Money", canvas);
        hud->weather = &Icon(scene, "Weather", canvas);
        hud->equipToolIcon = &Icon(scene, "Hand", canvas);
        hud->stockText = &Label(scene, "Hand Count", canvas);
        hud->messagePanel = &Panel(scene, "Message Panel", canvas);
        hud->messageText = &Label(scene, "Message", hud->messagePanel->gameObject());
        hud->messagePanel->gameObject().SetActive(false);

        hud->bagCanvas = &Panel(scene, "Bag Page", canvas);
        hud->infoCanvas = &Panel(scene, "Info Page", canvas);
        // Addresses of the controller's three separate pointer fields, so that the loop can fill
        // them by index.
        engine::Panel** groups[] = {&hud->itemSlotCanvas1, &hud->itemSlotCanvas2, &hud->itemSlotCanvas3};
        for (int g = 0; g < 3; ++g) {
            *groups[g] = &Panel(scene, "Item Group " + std::to_string(g), hud->bagCanvas->gameObject());
            // Slots are numbered from zero straight through the groups: group 2, place 1 is 2 * 3
            // + 1, "Item Slot 7".
            for (int i = 0; i < 3; ++i)
                hud->itemSlotIcon[static_cast<std::size_t>(g * 3 + i)] =
                    &Icon(scene, "Item Slot " + std::to_string(g * 3 + i), (*groups[g])->gameObject());
        }
        // The count follows the controller's own array, so the fixture grows with it. The text
        // array is filled with the same index and must be at least as long.
        for (std::size_t i = 0; i < hud->toolSlotIcon.size(); ++i) {
            hud->toolSlotIcon[i] = &Icon(scene, "Tool Slot " + std::to_string(i), hud->bagCanvas->gameObject());
            hud->sumToolText[i] = &Label(scene, "Tool Count " + std::to_string(i), hud->bagCanvas->gameObject());
        }

        hud->storageCanvas = &Panel(scene, "Storage Panel", canvas);
        hud->storageTittleText = &Label(scene, "Storage Title", hud->storageCanvas->gameObject());
        for (std::size_t i = 0; i < hud->toolSlotStorageIcon.size(); ++i) {
            engine::GameObject& panel = hud->storageCanvas->gameObject();
            hud->toolSlotStorageIcon[i] = &Icon(scene, "Storage Slot " + std::to_string(i), panel);
            hud->sumToolStorageText[i] = &Label(scene, "Storage Count " + std::to_string(i), panel);
        }

        hud->shopCanvas = &Panel(scene, "Shop Panel", canvas);
        engine::GameObject& shop = hud->shopCanvas->gameObject();
        hud->shopTittleText = &Label(scene, "Shop Title", shop);
        Panel(scene, "Shop Buttons", shop);
        // Only the fixture keeps a pointer to the list; it is not assigned to the controller here,
        // but stands as a named child of the shop panel.
        shopList = &scene.CreateObject("Shop List", &shop).AddComponent<engine::ScrollList>();
    }

    // Inside this class the plain names Label, Icon and Panel mean these helpers, so the widget
    // types must be written with engine:: in front.
    engine::Label& Label(engine::Scene& scene, const std::string& name, engine::GameObject& parent) {
        return scene.CreateObject(name, &parent).AddComponent<engine::Label>();
    }
    engine::Icon& Icon(engine::Scene& scene, const std::string& name, engine::GameObject& parent) {
        return scene.CreateObject(name, &parent).AddComponent<engine::Icon>();
    }
    engine::Panel& Panel(engine::Scene& scene, const std::string& name, engine::GameObject& parent) {
        return scene.CreateObject(name, &parent).AddComponent<engine::Panel>();
    }

    // Null until Build has run; the objects belong to the scene, not to the fixture.
    GameManager* game = nullptr;
    engine::Animator* animator = nullptr;
    UIController* hud = nullptr;
    BagData* bag = nullptr;
    ToolBoxData* toolBox = nullptr;
    ShelfData* shelf = nullptr;
    ShippingBoxData* shippingBox = nullptr;
    LivestockData* livestock = nullptr;
    engine::ScrollList* shopList = nullptr;

    // Records with pictures of their own, so a test can tell which one a slot shows.
    engine::Sprite turnipIcon{"item/turnip"};
    engine::Sprite stoneIcon{"item/stone"};
    engine::Sprite hoeIcon{"tool/hoe"};
    engine::Sprite seedsIcon{"tool/turnip_seeds"};
    // Each record holds the address of its sprite above, so a test can compare pointers to see
    // whose picture a slot shows.
    Item turnip{"Turnip", &turnipIcon, "Crop", 0, 60};
    Item stone{"Stone", &stoneIcon, "Mine", 0, 10};
    Tools hoe{"Hoe", "Hoe", 1, &hoeIcon, 0, 0, 0, true};
    Tools seeds{"Turnip Seeds", "Seed", 1, &seedsIcon, 0, 0, 0, false};
};

}  // namespace furrow::test
