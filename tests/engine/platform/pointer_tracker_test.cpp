#include "engine/platform/pointer_tracker.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// One frame as the engine runs it: edges cleared, then the platform's events read.
Input Frame(PointerTracker& tracker, Input& input) {
    // Has to come before Apply, or it would clear the edges just set.
    input.BeginFrame();
    tracker.Apply(input);
    // A copy, so a test can keep one frame's state while the input moves on.
    return input;
}

TEST(PointerTracker, AQuickTapWithinOneFrameShowsDownThenUpOnTwoFrames) {
    PointerTracker tracker;
    Input input;
    tracker.Press({10, 20});
    tracker.Release({12, 22});

    const Input first = Frame(tracker, input);
    EXPECT_TRUE(first.pointerDown);
    EXPECT_TRUE(first.pointerHeld);
    EXPECT_FALSE(first.pointerUp);
    EXPECT_EQ(first.pointerPosition, (Vec2{10, 20}));  // hit-tested where it was pressed

    const Input second = Frame(tracker, input);
    EXPECT_FALSE(second.pointerDown);
    EXPECT_FALSE(second.pointerHeld);
    EXPECT_TRUE(second.pointerUp);
    EXPECT_EQ(second.pointerPosition, (Vec2{12, 22}));

    const Input third = Frame(tracker, input);
    EXPECT_FALSE(third.pointerDown || third.pointerUp || third.pointerHeld);
}

TEST(PointerTracker, TwoTapsBetweenTwoFramesAreBothSeen) {
    PointerTracker tracker;
    Input input;
    tracker.Press({1, 1});
    tracker.Release({1, 1});
    tracker.Press({2, 2});
    tracker.Release({2, 2});
    // Four events need four frames, because a press and the release after it are never merged into
    // one.
    const bool expectedDown[] = {true, false, true, false};
    for (int frame = 0; frame < 4; ++frame) {
        Frame(tracker, input);
        EXPECT_EQ(input.pointerDown, expectedDown[frame]) << "frame " << frame;
        EXPECT_EQ(input.pointerUp, !expectedDown[frame]) << "frame " << frame;
    }
}

TEST(PointerTracker, HoldAndDragKeepTheLatestPositionWithoutEdges) {
    PointerTracker tracker;
    Input input;
    tracker.Press({0, 0});
    Frame(tracker, input);
    tracker.Move({5, 5});
    // Moves carry no edge, so they need no frames of their own: these and the press after them are
    // taken together and the last position wins.
    tracker.Move({7, 9});
    tracker.Press({8, 8});  // a second press while down is only a move
    Frame(tracker, input);
    EXPECT_TRUE(input.pointerHeld);
    EXPECT_FALSE(input.pointerDown || input.pointerUp);
    EXPECT_EQ(input.pointerPosition, (Vec2{8, 8}));
}

TEST(PointerTracker, AReleaseWithoutAPressAndHoverMovesCarryNoEdge) {
    PointerTracker tracker;
    Input input;
    tracker.Move({3, 4});
    tracker.Release({6, 7});
    Frame(tracker, input);
    EXPECT_FALSE(input.pointerDown || input.pointerUp || input.pointerHeld);
    // The stray release gives no edge, yet its position is still taken.
    EXPECT_EQ(input.pointerPosition, (Vec2{6, 7}));
}

TEST(PointerTracker, MovesAfterAPressWaitForTheNextFrame) {
    PointerTracker tracker;
    Input input;
    tracker.Press({1, 1});
    // Applied in the same frame, this would make the press appear at (50, 50) and hit whatever
    // lies there.
    tracker.Move({50, 50});
    Frame(tracker, input);
    EXPECT_TRUE(input.pointerDown);
    EXPECT_EQ(input.pointerPosition, (Vec2{1, 1}));
    Frame(tracker, input);
    EXPECT_FALSE(input.pointerDown);
    EXPECT_TRUE(input.pointerHeld);
    EXPECT_EQ(input.pointerPosition, (Vec2{50, 50}));
}

// A touch the system takes away ends the press on a frame of its own, as a release would,
// but shows as a cancel, never as a release; with nothing held it is nothing.
TEST(PointerTracker, ACancelEndsThePressWithoutARelease) {
    PointerTracker tracker;
    Input input;
    tracker.Press({4, 4});
    tracker.Move({6, 6});
    tracker.Cancel();
    Frame(tracker, input);
    EXPECT_TRUE(input.pointerDown);
    Frame(tracker, input);
    EXPECT_TRUE(input.pointerCancelled);
    EXPECT_FALSE(input.pointerUp || input.pointerHeld);
    EXPECT_EQ(input.pointerPosition, (Vec2{6, 6}));

    tracker.Cancel();
    Frame(tracker, input);
    EXPECT_FALSE(input.pointerCancelled || input.pointerUp || input.pointerHeld);
}

}  // namespace
}  // namespace engine
