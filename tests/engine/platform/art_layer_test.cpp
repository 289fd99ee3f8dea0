/*
 * Checks how a layer of coarse pixels, each several logical pixels wide, covers the 1280 by 720
 * screen and how logical rectangles are rounded onto it. Covers answers in logical pixels, Snap in
 * the layer's own.
 */
#include "engine/platform/art_layer.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ArtLayer, CoversTheScreenInWholePixelsFromItsTopLeft) {
    const ArtLayer three{3};
    EXPECT_EQ(three.Width(), 427);  // 1281 screen pixels: the last column reaches past the edge
    EXPECT_EQ(three.Height(), 240);
    EXPECT_EQ(three.Covers(), (Rect{0, 0, 1281, 720}));
    const ArtLayer four{4};
    EXPECT_EQ(four.Width(), 320);
    EXPECT_EQ(four.Height(), 180);
    EXPECT_EQ(four.Covers(), (Rect{0, 0, 1280, 720}));
}

TEST(ArtLayer, SnapsCornerAndSizeEachToWholePixels) {
    struct Case {
        Rect logical;
        Rect snapped;
        const char* what;
    };
    // At 3 logical pixels each, x 301 is 100.33 and rounds to 100, while 302 is 100.67 and rounds
    // to 101. A width of 1 is 0.33 and is raised to 1, but a width of 0 stays 0.
    const Case cases[] = {
        {{300, 99, 48, 48}, {100, 33, 16, 16}, "on the grid"},
        {{301, 100.4f, 48, 48}, {100, 33, 16, 16}, "a pixel off rounds back, the size kept"},
        {{302, 101.6f, 48, 48}, {101, 34, 16, 16}, "two pixels off rounds on"},
        {{-0.8f, -2, 48, 48}, {0, -1, 16, 16}, "left of and above the screen"},
        {{10, 10, 52.8f, 45}, {3, 3, 18, 15}, "a scaled picture takes its nearest size"},
        {{10, 10, 1, 0.5f}, {3, 3, 1, 1}, "anything drawn keeps at least one pixel"},
        {{10, 10, 0, 6}, {3, 3, 0, 2}, "an empty rectangle stays empty"},
    };
    const ArtLayer layer{3};
    for (const Case& c : cases) EXPECT_EQ(layer.Snap(c.logical), c.snapped) << c.what;
}

TEST(ArtLayer, TilesSideBySideStayFlushWhereverTheyStand) {
    const ArtLayer layer{3};
    // 1.4 and 1.6 lie on either side of half a layer pixel, 1.5. A step of 48 is exactly 16 layer
    // pixels, so neighbours round the same way.
    for (const float left : {-47.5f, -0.8f, 0.0f, 1.4f, 1.6f, 640.2f}) {
        for (int column = 0; column < 30; ++column) {
            const Rect here = layer.Snap({left + 48.0f * static_cast<float>(column), 0, 48, 48});
            const Rect next = layer.Snap({left + 48.0f * static_cast<float>(column + 1), 0, 48, 48});
            EXPECT_EQ(here.x + here.w, next.x) << "left " << left << ", column " << column;
        }
    }
}

}  // namespace
}  // namespace engine
