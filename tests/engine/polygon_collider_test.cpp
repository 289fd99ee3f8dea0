#include "engine/polygon_collider.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.hpp"

namespace {

class PolygonColliderTest : public furrow_test::EngineTest {};

TEST_F(PolygonColliderTest, EvenOddInsideAfterPositionOffsetAndScale) {
    auto& object = Create("pond");
    object.transform.localPosition = {10, 0};
    object.transform.localScale = {2, -1};  // mirrored vertically
    auto& polygon = object.AddComponent<engine::PolygonCollider>();
    polygon.offset = {1, 0};
    // An L: the notch at the top right is outside.
    polygon.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    struct Case {
        engine::Vec2 world;
        bool inside;
    };
    const Case cases[] = {
        {{12.5f, -0.5f}, true},                           // local (0.25, 0.5)
        {{15.0f, -0.5f}, true},                           // local (1.5, 0.5)
        {{15.0f, -1.5f}, false},                          // local (1.5, 1.5): the notch
        {{12.5f, -1.5f}, true},  {{12.5f, 0.5f}, false},  // above the unmirrored shape, outside the mirrored one
        {{11.5f, -0.5f}, false},                          // left of the offset shape
    };
    for (const Case& c : cases) EXPECT_EQ(polygon.OverlapPoint(c.world), c.inside) << c.world.x << ", " << c.world.y;
}

TEST_F(PolygonColliderTest, SelfCrossingOutlineUsesEvenOddAndDegenerateShapesHitNothing) {
    auto& polygon = Create("star").AddComponent<engine::PolygonCollider>();
    // A pentagram: its centre is wound twice, so even-odd leaves it out.
    polygon.points = {{0, 10}, {5.9f, -8.1f}, {-9.5f, 3.1f}, {9.5f, 3.1f}, {-5.9f, -8.1f}};
    EXPECT_FALSE(polygon.OverlapPoint({0, 0}));
    EXPECT_TRUE(polygon.OverlapPoint({0, 7}));  // a tip
    polygon.points = {{0, 0}, {1, 1}};
    EXPECT_FALSE(polygon.OverlapPoint({0.5f, 0.5f}));
    polygon.points = {{0, 0}, {1, 0}, {0, 1}};
    polygon.gameObject().transform.localScale = {0, 1};
    EXPECT_FALSE(polygon.OverlapPoint({0, 0.2f}));
}

}  // namespace
