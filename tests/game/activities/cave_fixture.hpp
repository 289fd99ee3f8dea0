#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/activities/cave_block_controller.hpp"
#include "game/activities/cave_controller.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/items/tools.hpp"
#include "tests/support/game_fixture.hpp"

namespace furrow::test {

// The whole game, walked from the farm through the forest into the cave, with the
// tutorial closed. Blocks are pressed by their names as a finger would press them.
class CaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game.Tap("Tutorial Next");
        game.Tap("Tutorial Close");
        game.Tap("Lane To Forest");
        game.RunSeconds(1);
        EnterCave();
        Drain();
    }

    void EnterCave() {
        game.Tap("Cave Entrance");
        game.RunSeconds(1);
        ASSERT_TRUE(game.game().caveContent->activeInHierarchy());
    }
    void LeaveCave() {
        game.Tap("Cave Exit");
        game.RunSeconds(1);
        ASSERT_TRUE(game.game().forestContent->activeInHierarchy());
    }

    CaveController& cave() { return *game.scene().FindObjectsOfType<CaveController>(true).front(); }
    std::vector<CaveBlockController*> blocks() { return game.scene().FindObjectsOfType<CaveBlockController>(true); }
    CaveBlockController& Block(int id) { return *blocks()[static_cast<std::size_t>(id)]; }
    const engine::Sprite* LookOf(const CaveBlockController& block) {
        return block.GetComponent<engine::SpriteRenderer>()->sprite;
    }
    // The first block that carries a rock (or does not), from `from` on.
    CaveBlockController& FirstBlock(bool withRock, int from = 0) {
        for (int id = from; id < CaveController::kBlocks; ++id)
            if ((Block(id).generateFloor != 0) == withRock) return Block(id);
        ADD_FAILURE() << "no block " << (withRock ? "with" : "without") << " a rock";
        return Block(0);
    }

    void Press(const CaveBlockController& block) { game.Tap(block.gameObject().name); }
    // Puts the named tool into the hand (null for an empty hand).
    void Hold(const char* toolName) {
        game.game().toolEquip = nullptr;
        if (!toolName) return;
        const auto& tools = ItemToolDataBase::buat->tools;
        auto found = std::find_if(tools.begin(), tools.end(), [&](const Tools* t) { return t->name == toolName; });
        ASSERT_NE(found, tools.end()) << toolName;
        game.game().toolEquip = *found;
    }
    // Digs the stairs out: the stairs choice moves to an open block, which is then hoed.
    CaveBlockController& UncoverStairs() {
        CaveBlockController& open = FirstBlock(false);
        cave().generateStairs = open.blockID;
        Hold("Hoe");
        Press(open);
        EXPECT_TRUE(open.stairs);
        return open;
    }

    std::vector<std::string> BagNames() {
        std::vector<std::string> names;
        for (const Item* item : game.game().bagData->itemSlot) names.push_back(item ? item->name : "");
        return names;
    }

    void Drain() { game.output().Drain(); }
    std::vector<std::string> Sounds() { return game.output().Sounds(); }
    std::vector<std::string> Logged() { return game.output().Log(); }
    std::vector<std::string> Triggers() { return game.output().Triggers(); }

    furrow_test::GameFixture game;
};

}  // namespace furrow::test
