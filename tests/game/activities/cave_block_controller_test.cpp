// A cave block under the finger: the hoe, the hammer, the stairs and the descent.
#include "game/activities/cave_block_controller.hpp"

#include <gtest/gtest.h>

#include "engine/sprite_renderer.hpp"
#include "game/items/bag_data.hpp"
#include "game/persistence/storage_save_data.hpp"
#include "engine/ui/panel.hpp"
#include "game/ui/fader_controller.hpp"
#include "tests/game/activities/cave_fixture.hpp"

namespace furrow::test {
namespace {

using CaveBlockTest = CaveFixture;
using Names = std::vector<std::string>;

// The stairs are put under a known rock, which then needs two tools in order: the hammer to clear
// it and the hoe to uncover what is below. Reading Sounds() also empties it, so each check sees
// just the press before it.
TEST_F(CaveBlockTest, TheStairsUnderARockAreFoundByBreakingItAndThenDigging) {
    CaveBlockController& block = FirstBlock(true);
    cave().generateStairs = block.blockID;

    Hold("Hoe");
    Press(block);
    EXPECT_EQ(Sounds(), Names{"sfx/notice"}) << "the hoe does not work a rock; the notice says so";
    EXPECT_FALSE(block.stairs);
    EXPECT_TRUE(block.rock->activeSelf());

    Hold("Hammer");
    Press(block);
    EXPECT_EQ(Sounds(), Names{"sfx/hammer"});
    EXPECT_FALSE(block.rock->activeSelf());
    EXPECT_EQ(block.generateFloor, 0);
    EXPECT_TRUE(block.rubble->activeSelf());
    EXPECT_FALSE(block.stairs) << "breaking the rock does not uncover the stairs";
    Press(block);
    EXPECT_EQ(Sounds(), Names{"sfx/notice"}) << "the hammer does not work open earth; the notice says so";

    Hold("Hoe");
    Press(block);
    EXPECT_EQ(Sounds(), Names{"sfx/hoe"});
    EXPECT_TRUE(block.stairs);
    EXPECT_EQ(LookOf(block), cave().stairs);
    EXPECT_FALSE(block.rubble->activeSelf());

    // Any other open block digs to plain dug earth, as often as it is dug.
    CaveBlockController& other = FirstBlock(false, block.blockID + 1);
    // Digging twice shows that dug earth still accepts the hoe and gives the same look and sound
    // again.
    for (int i = 0; i < 2; ++i) {
        Press(other);
        EXPECT_EQ(Sounds(), Names{"sfx/hoe"});
        EXPECT_EQ(LookOf(other), other.hoeDirt);
        EXPECT_FALSE(other.stairs);
    }
}

TEST_F(CaveBlockTest, AnyOtherToolOrAnEmptyHandLeavesABlockAsItIs) {
    // The cast is needed because a bare nullptr has a type of its own and the list could not
    // settle on one element type. Presses here change nothing, so the same floor serves all the
    // passes.
    for (const char* tool : {static_cast<const char*>(nullptr), "Watering Can", "Sickle", "Axe", "Turnip Seeds"}) {
        SCOPED_TRACE(tool ? tool : "empty hand");
        Hold(tool);
        for (bool withRock : {true, false}) {
            CaveBlockController& block = FirstBlock(withRock);
            const std::string bagBefore = BagNames()[0];
            Press(block);
            EXPECT_EQ(block.generateFloor != 0, withRock);
            EXPECT_EQ(block.rock->activeSelf(), withRock);
            EXPECT_EQ(LookOf(block), block.normalDirt);
            EXPECT_EQ(Sounds(), Names{"sfx/notice"}) << "only the notice answers";
            EXPECT_EQ(BagNames()[0], bagBefore);
        }
    }
}

// randomItem is an index into the cave's miningItem list, where 1 is copper and 4 is gold, or
// kNothing for an empty rock. The log and triggers are compared whole, so an extra entry fails the
// case.
struct BreakCase {
    const char* what;
    int randomItem;
    bool bagFull;
    const char* received;  // into the first bag slot; null: nothing
    Names log;
    Names triggers;
};

// A full bag is reported before the rock's content matters: an empty rock with a full bag logs
// "Bag is Full", not "Nihil". The rock is gone either way, and its ore with it.
TEST_F(CaveBlockTest, BreakingARockPutsWhatItHeldIntoTheBagIfThereIsRoom) {
    Item filler;
    filler.name = "Pebble";
    const BreakCase cases[] = {
        {"copper", 1, false, "Copper Ore", {"Save Success!!"}, {}},
        {"gold", 4, false, "Gold Ore", {"Save Success!!"}, {}},
        {"nothing", CaveController::kNothing, false, nullptr, {"Nihil"}, {}},
        {"full bag", 0, true, nullptr, {"Bag is Full"}, {"BagFull"}},
        {"full bag, nothing inside", CaveController::kNothing, true, nullptr, {"Bag is Full"}, {"BagFull"}},
    };
    BagData& bag = *game.game().bagData;
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case breaks a rock, so each starts on a fresh floor. Generate rolls the contents
        // anew and must come before randomItem is set.
        cave().Generate();
        for (Item*& slot : bag.itemSlot) slot = c.bagFull ? &filler : nullptr;
        CaveBlockController& block = FirstBlock(true);
        block.randomItem = c.randomItem;
        Hold("Hammer");
        // Clears whatever the setup played, logged or triggered, so that the checks see the press
        // alone.
        Drain();
        Press(block);
        EXPECT_EQ(Sounds(), Names{"sfx/hammer"});
        EXPECT_EQ(Logged(), c.log);
        EXPECT_EQ(Triggers(), c.triggers);
        EXPECT_FALSE(block.rock->activeSelf()) << "the rock breaks whatever the bag holds";
        EXPECT_EQ(block.generateFloor, 0);
        // The filler stands for "nothing received", so full-bag cases compare as empty rather than
        // as "Pebble".
        const std::string got = bag.itemSlot[0] == &filler ? "" : BagNames()[0];
        EXPECT_EQ(got, c.received ? c.received : "");
        if (c.received) {
            EXPECT_EQ(StorageSaveData::buat->bagItemName[0], c.received);
        }
    }
}

// Nothing here saves explicitly; the ore survives the restart only if breaking the rock wrote it
// to the save.
TEST_F(CaveBlockTest, AnOreFromARockIsStillInTheBagAfterARelaunch) {
    CaveBlockController& block = FirstBlock(true);
    block.randomItem = 2;
    Hold("Hammer");
    Press(block);
    ASSERT_EQ(BagNames()[0], "Iron Ore");
    game.Restart();
    game.RunFrame();
    EXPECT_EQ(BagNames()[0], "Iron Ore");
}

// The press starts a countdown that runs apart from the fade. A second press must not restart it:
// then just 0.1 s would have passed at the later check and the floor would still be 1.
TEST_F(CaveBlockTest, TheStairsLeadAFloorDownHalfASecondAfterThePress) {
    CaveBlockController& stairs = UncoverStairs();
    Hold(nullptr);
    Drain();
    Press(stairs);
    EXPECT_EQ(Triggers(), Names{"Fader"});
    game.RunSeconds(0.4f);
    EXPECT_EQ(cave().floor, 1) << "not before half a second";
    EXPECT_TRUE(stairs.stairs);
    // A second press in the wait fades again but goes down only once. (The fade's veil
    // takes a finger on the screen now, so the press is made on the block itself.)
    stairs.OnPointerDown();
    EXPECT_EQ(Triggers(), Names{"Fader"});
    game.RunSeconds(0.1f);
    EXPECT_EQ(cave().floor, 2);
    EXPECT_FALSE(stairs.downCD);
    EXPECT_EQ(stairs.wait, 0);
    // The new floor is untouched earth everywhere.
    for (CaveBlockController* block : blocks()) {
        // The new floor has already drawn its stairs block, but the flag stays false until that
        // block is dug.
        EXPECT_FALSE(block->stairs);
        EXPECT_EQ(LookOf(*block), block->normalDirt);
        EXPECT_FALSE(block->rubble->activeSelf());
    }
    game.RunSeconds(1);
    EXPECT_EQ(cave().floor, 2) << "the fade's dark point is no new arrival";

    // Deeper floors follow, and the fade still ends in the cave.
    Press(UncoverStairs());
    game.RunSeconds(1);
    EXPECT_EQ(cave().floor, 3);
    EXPECT_TRUE(game.game().caveContent->activeInHierarchy());
}

// The next floor is laid out while the screen is black, whatever the frame rate, and the
// fade clears only afterwards; under reduced motion the screen turns black in a third
// of the time and the descent still happens in the dark.
TEST_F(CaveBlockTest, TheNextFloorAppearsWhileTheScreenIsDark) {
    const engine::Panel& veil =
        *game.scene().FindObjectsOfType<FaderController>(true).front()->GetComponent<engine::Panel>();
    // Six descents follow one another in the same cave, so each pass reads the floor it starts
    // from instead of expecting a fixed number.
    for (const bool reduced : {false, true})
        for (const float frame : {1.0f / 60, 1.0f / 30, 1.0f / 15}) {
            SCOPED_TRACE((reduced ? "reduced motion, frames of " : "frames of ") + std::to_string(frame) + " s");
            game.engine().reducedMotion = reduced;
            const int floor = cave().floor;
            Press(UncoverStairs());
            float darkBefore = 0;
            float elapsed = 2 * furrow_test::GameFixture::kFrame;  // the press and the release
            float blackAt = -1;
            // The limit of two seconds turns a descent that never comes into a failed check
            // instead of an endless loop.
            while (cave().floor == floor && elapsed < 2) {
                // Taken before the frame runs, so when the loop ends it holds the alpha of the
                // frame just before the floor changed.
                darkBefore = veil.alpha;
                game.engine().RunFrame(frame);
                elapsed += frame;
                // Keeps the first black frame only; -1 means none was seen and fails the check
                // below.
                if (blackAt < 0 && veil.alpha == 1) blackAt = elapsed;
            }
            ASSERT_EQ(cave().floor, floor + 1);
            // The small allowance is for summed float frame lengths, which can end a hair under
            // 0.5.
            EXPECT_GE(elapsed, 0.5f - 1e-4f) << "the descent still waits half a second";
            // Black is noticed at the end of a frame, so the time can be off by about one frame of
            // the tested length; a fade of 0.3 s drops to 0.1 s under reduced motion.
            EXPECT_NEAR(blackAt, reduced ? 0.1f : 0.3f, frame + furrow_test::GameFixture::kFrame)
                << "how long the screen takes to turn black";
            EXPECT_EQ(darkBefore, 1.0f) << "black before the floor changes";
            EXPECT_EQ(veil.alpha, 1.0f) << "black on the frame it changes";
            // The next pass also depends on this wait, because the veil takes presses while it is
            // up.
            game.RunSeconds(1);
            EXPECT_EQ(veil.alpha, 0.0f) << "and clear again afterwards";
        }
}

// Stairs are handled before the tool is looked at, so neither the hammer nor the watering can
// answers with the notice instead of a descent. The tool is taken in hand after the stairs are
// uncovered, so it is the one held at the press.
TEST_F(CaveBlockTest, TheStairsLeadDownWhateverIsInHand) {
    for (const char* tool : {"Hammer", "Hoe", "Watering Can"}) {
        SCOPED_TRACE(tool);
        const int floor = cave().floor;
        CaveBlockController& stairs = UncoverStairs();
        Hold(tool);
        Press(stairs);
        game.RunSeconds(1);
        EXPECT_EQ(cave().floor, floor + 1);
    }
}

}  // namespace
}  // namespace furrow::test
