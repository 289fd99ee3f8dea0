#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/items/tools.hpp"
#include "game/livestock/animal_controller.hpp"
#include "game/livestock/animal_mini_game_controller.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/persistence/storage_save_data.hpp"
#include "tests/support/game_fixture.hpp"

namespace furrow_test {

// The whole game scene with the barn and coop at hand: the slots, the mirror, the tool
// in hand, walking into a building, and what was heard, logged and triggered since the
// last look. The tutorial of a new game is closed first.
class LivestockFixture : public GameFixture {
public:
    LivestockFixture() {
        Tap("Tutorial Close");
        Drain();
    }

    furrow::LivestockData& livestock() { return *game().livestockData; }
    furrow::BagData& bag() { return *game().bagData; }
    furrow::AnimalMiniGameController& miniGame() {
        return *scene().FindObjectsOfType<furrow::AnimalMiniGameController>(true).front();
    }

    // Slot `index` (0 to 2) of "Cow" or "Chicken".
    furrow::AnimalController& Slot(const std::string& type, int index) {
        for (furrow::AnimalController* slot : scene().FindObjectsOfType<furrow::AnimalController>(true))
            if (slot->animalType == type && slot->index == index) return *slot;
        ADD_FAILURE() << "no " << type << " slot " << index;
        return *scene().FindObjectsOfType<furrow::AnimalController>(true).front();
    }
    bool Shown(const std::string& type, int index) { return Slot(type, index).picture->enabled(); }

    // Puts the catalogue tool of this name into the hand.
    void Hold(const std::string& tool) {
        const auto& tools = furrow::ItemToolDataBase::buat->tools;
        auto found = std::find_if(tools.begin(), tools.end(), [&](const furrow::Tools* t) { return t->name == tool; });
        ASSERT_NE(found, tools.end()) << tool;
        game().toolEquip = *found;
    }
    furrow::Item* ItemNamed(const std::string& name) {
        for (furrow::Item* item : furrow::ItemToolDataBase::buat->items)
            if (item->name == name) return item;
        return nullptr;
    }
    void FillBag(const std::string& item) { std::fill(bag().itemSlot.begin(), bag().itemSlot.end(), ItemNamed(item)); }

    // Through the farm's door into "Barn" or "Coop", as the player walks there.
    void Enter(const std::string& building) {
        Tap(building + " Door");
        RunSeconds(1);
    }
    void Leave(const std::string& building) {
        Tap(building + " Exit");
        RunSeconds(1);
    }
    // The night passes at once, and the first frame of the new day runs.
    void NewDay() {
        game().NextDayEvent();
        RunFrame();
    }

    std::vector<std::string> Sounds() { return output().Sounds(); }
    std::vector<std::string> Logged() { return output().Log(); }
    std::vector<std::string> Triggers() { return output().Triggers(); }
    void Drain() { output().Drain(); }
};

}  // namespace furrow_test
