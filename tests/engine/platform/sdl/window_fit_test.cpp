/*
 * Checks that a 1280x720 picture keeps its size where it fits, and otherwise shrinks in proportion
 * to the area left inside the window frame.
 */
#include "engine/platform/sdl/window_fit.hpp"

#include <gtest/gtest.h>

namespace {

using engine::FitWindow;
using engine::WindowSize;

struct FitCase {
    const char* what;
    WindowSize area;
    WindowSize frame;
    WindowSize expected;
};

class WindowFitTest : public ::testing::TestWithParam<FitCase> {};

// The game's 1280x720 picture on displays of several sizes, with and without a frame.
TEST_P(WindowFitTest, ShowsTheWholePictureInTheUsableArea) {
    const FitCase c = GetParam();
    const WindowSize got = FitWindow({1280, 720}, c.area, c.frame);
    EXPECT_EQ(got.width, c.expected.width) << c.what;
    EXPECT_EQ(got.height, c.expected.height) << c.what;
    // The 1280 covers the cases that fall back to the natural size although the area is smaller;
    // such cases need a frame width of 0 to pass.
    EXPECT_LE(got.width + c.frame.width, std::max(c.area.width, 1280)) << c.what;
}

// Sizes round down: 728 - 30 leaves 698 rows, and 698 * 1280 / 720 = 1240.9 gives 1240. With no
// room left, as in 20 - 30, the natural size is expected.
INSTANTIATE_TEST_SUITE_P(
    Displays, WindowFitTest,
    ::testing::Values(FitCase{"a large desktop keeps the natural size", {1920, 1040}, {2, 30}, {1280, 720}},
                      FitCase{"exactly enough room", {1280, 750}, {0, 30}, {1280, 720}},
                      FitCase{"1366x768 less a 40-pixel task bar and a title bar", {1366, 728}, {2, 30}, {1240, 698}},
                      FitCase{"a 720-pixel screen with its task bar", {1280, 680}, {0, 0}, {1208, 680}},
                      FitCase{"a narrow, tall screen: the width decides", {800, 1200}, {0, 0}, {800, 450}},
                      FitCase{"no usable area known", {0, 0}, {0, 0}, {1280, 720}},
                      FitCase{"a frame larger than the area", {100, 20}, {0, 30}, {1280, 720}}));

}  // namespace
