/*
 * Sets the cave's floor number directly on the controller, runs a frame and reads back which
 * sprites the board's three digits carry.
 */
#include "game/activities/cave_floor_sign.hpp"

#include <gtest/gtest.h>

#include "tests/game/activities/cave_fixture.hpp"

namespace furrow::test {
namespace {

using CaveFloorSignTest = CaveFixture;

struct SignCase {
    int floor;
    const char* shown;  // one character per digit sprite; ' ' for blank
};

TEST_F(CaveFloorSignTest, TheBoardShowsTheFloorNumberUpToItsThreeDigits) {
    CaveFloorSign& sign = *game.scene().FindObjectsOfType<CaveFloorSign>(true).front();
    ASSERT_EQ(sign.digits.size(), 3u);
    // Digits fill from the left and an unused place has no sprite. 1234 keeps its last three
    // digits, 234, and 0 still shows one digit instead of an empty board.
    const SignCase cases[] = {{1, "1  "}, {7, "7  "}, {42, "42 "}, {100, "100"}, {1234, "234"}, {0, "0  "}};
    for (const SignCase& c : cases) {
        SCOPED_TRACE(c.floor);
        cave().floor = c.floor;
        game.RunFrame();
        for (std::size_t i = 0; i < 3; ++i) {
            const char digit = c.shown[i];
            EXPECT_EQ(sign.digits[i]->sprite,
                      digit == ' ' ? nullptr : sign.numerals[static_cast<std::size_t>(digit - '0')]);
        }
    }
    // Digits sit centred on the board.
    cave().floor = 42;
    // Two digits sit mirrored about the board's x origin, so one x is the other's negative.
    game.RunFrame();
    EXPECT_FLOAT_EQ(sign.digits[0]->gameObject().transform.localPosition.x,
                    -sign.digits[1]->gameObject().transform.localPosition.x);
}

}  // namespace
}  // namespace furrow::test
