#include "engine/platform/letterbox.hpp"

#include <gtest/gtest.h>

namespace {

// Touches land where the picture shows, in windows of every shape: the desktop's own
// size, a wide phone held sideways, a phone held upright, a tablet and a tiny window.
TEST(Letterbox, MapsWindowPointsToTheLogicalScreen) {
    const struct {
        int width, height;
        float x, y, scale;
        engine::Vec2 window, logical;
    } cases[] = {
        {1280, 720, 0, 0, 1, {640, 360}, {640, 360}},
        {2532, 1170, 226, 0, 1.625f, {226 + 1.625f * 100, 1.625f * 700}, {100, 700}},
        {2532, 1170, 226, 0, 1.625f, {10, 500}, {0, 500 / 1.625f}},         // on the left bar
        {2532, 1170, 226, 0, 1.625f, {2530, 1169}, {1280, 1169 / 1.625f}},  // on the right bar
        {720, 1280, 0, 437.5f, 0.5625f, {360, 640}, {640, 360}},
        {720, 1280, 0, 437.5f, 0.5625f, {100, 20}, {100 / 0.5625f, 0}},  // above the picture
        {2048, 1536, 0, 192, 1.6f, {1024, 192 + 1.6f * 720}, {640, 720}},
        {320, 180, 0, 0, 0.25f, {80, 45}, {320, 180}},
    };
    for (const auto& c : cases) {
        const engine::Letterbox box = engine::Letterbox::Fit(c.width, c.height);
        EXPECT_FLOAT_EQ(box.x, c.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.y, c.y) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.width << "x" << c.height;
        const engine::Vec2 logical = box.ToLogical(c.window);
        EXPECT_NEAR(logical.x, c.logical.x, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(logical.y, c.logical.y, 1e-3) << c.width << "x" << c.height;
    }
}

TEST(Letterbox, LogicalRectanglesAndPointsGoBothWays) {
    const engine::Letterbox box = engine::Letterbox::Fit(2532, 1170);
    const engine::Rect start{520, 470, 240, 84};
    const engine::Rect shown = box.ToWindow(start);
    EXPECT_FLOAT_EQ(shown.x, 226 + 520 * 1.625f);
    EXPECT_FLOAT_EQ(shown.w, 240 * 1.625f);
    const engine::Vec2 back = box.ToLogical(shown.Center());
    EXPECT_NEAR(back.x, start.Center().x, 1e-3);
    EXPECT_NEAR(back.y, start.Center().y, 1e-3);
    // A window of no size yet (a canvas not laid out) still gives a usable box.
    EXPECT_GT(engine::Letterbox::Fit(0, 0).scale, 0);
}

}  // namespace
