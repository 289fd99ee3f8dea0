#include "engine/particle_system.hpp"

#include <gtest/gtest.h>

#include "engine/camera.hpp"
#include "engine/scene.hpp"
#include "engine/sprite.hpp"
#include "engine/sprite_renderer.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/recording_renderer.hpp"

namespace {

using furrow_test::RecordingRenderer;

// Rain: born in a 4x1 box above the object, falling at 2..3 units/s, living 10 s.
class Particles : public furrow_test::EngineTest {
protected:
    Particles() { Create("camera").AddComponent<engine::Camera>(); }  // 64 pixels a unit

    engine::ParticleSystem& Rain(const std::string& name = "rain") {
        auto& object = Create(name);
        // The area is centred on this position: 4 by 1 around (1, 2) spans x -1 to 3 and y 1.5 to
        // 2.5, the bounds used in the first test.
        object.transform.localPosition = {1, 2};
        auto& rain = object.AddComponent<engine::ParticleSystem>();
        rain.emissionRate = 30;
        rain.lifetime = 10;
        rain.velocityMin = {0, -3};
        rain.velocityMax = {0, -2};
        rain.emissionArea = {4, 1};
        rain.size = 0.25f;
        return rain;
    }
    // Hands out the renderer's own list, so a later draw changes what an earlier caller still
    // holds. The tests need it to hold the latest draw alone: the last one sees 3 calls and then
    // 2.
    const std::vector<RecordingRenderer::Call>& Drawn() {
        scene().Draw(renderer);
        return renderer.calls;
    }
    RecordingRenderer renderer;
};

TEST_F(Particles, EmitsAtItsRateInsideItsAreaAndFallsWithinItsVelocityRange) {
    auto& rain = Rain();
    EXPECT_TRUE(rain.isPlaying());
    RunSeconds(1);
    EXPECT_NEAR(rain.particleCount(), 30, 1);
    // One second in, the first drops have fallen 2..3 units from y 1.5..2.5 (screen y grows down).
    const float topOfArea = 360 - (2.5f * 64);
    // The lowest possible drop starts at 1.5 and falls 3 units, to y -1.5, which is screen row 360
    // + 96 = 456.
    const float lowest = 360 - ((1.5f - 3.0f) * 64);
    for (const auto& call : Drawn()) {
        const engine::Vec2 centre = call.dst.Center();
        EXPECT_GE(centre.x, 640 + (-1.0f) * 64 - 0.01f);
        EXPECT_LE(centre.x, 640 + 3.0f * 64 + 0.01f);
        EXPECT_GE(centre.y, topOfArea - 0.01f);
        EXPECT_LE(centre.y, lowest + 0.01f);
        EXPECT_FLOAT_EQ(call.dst.w, 16);  // a quarter unit
    }
}

TEST_F(Particles, CappedAtMaximumAndDyingAtTheirLifetime) {
    auto& rain = Rain();
    rain.maxParticles = 12;
    rain.lifetime = 1;
    rain.Play();  // the buffer follows the new maximum
    RunSeconds(0.3f);
    EXPECT_EQ(rain.particleCount(), 9);
    RunSeconds(0.3f);
    EXPECT_EQ(rain.particleCount(), 12);  // full: the excess is dropped, not saved up
    // No drop that dies is replaced from here on. The twelfth was born about 0.4 s in, so it is
    // some 1.3 s old at the last count.
    rain.emissionRate = 0;
    RunSeconds(0.3f);  // the oldest is 0.9 s old
    EXPECT_EQ(rain.particleCount(), 12);
    RunSeconds(0.8f);  // the youngest has passed 1 s
    EXPECT_EQ(rain.particleCount(), 0);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(Particles, GravityBendsTheFlight) {
    auto& spark = Rain("spark");
    spark.emissionArea = {};
    // No area and equal velocity bounds leave nothing to chance, so the flight can be compared
    // with the formula.
    spark.velocityMin = spark.velocityMax = {1, 0};
    spark.gravity = {0, -10};
    spark.maxParticles = 1;
    spark.Play();
    RunFrame();  // born at the object
    RunSeconds(0.5f);
    ASSERT_EQ(Drawn().size(), 1u);
    const engine::Vec2 at = scene().ScreenToWorld(renderer.calls[0].dst.Center());
    EXPECT_NEAR(at.x, 1.5f, 0.02f);
    EXPECT_NEAR(at.y, 2 - 0.5f * 10 * 0.25f, 0.1f);  // y = y0 - g t² / 2, stepped
}

TEST_F(Particles, StoppedDoesNothingAndSameSeedReplaysTheSameRain) {
    auto& rain = Rain();
    RunSeconds(0.5f);
    rain.Stop();
    EXPECT_FALSE(rain.isPlaying());
    // Stopping removes the drops in flight at once; it does more than end the births.
    EXPECT_EQ(rain.particleCount(), 0);
    RunSeconds(0.5f);
    EXPECT_EQ(rain.particleCount(), 0);

    // Builds a separate engine for each seed, so the runs share no random state, and returns the
    // calls by value because the recorder ends with the lambda.
    const auto positionsAfterHalfASecond = [](std::uint64_t seed) {
        furrow_test::EngineFixture other(seed);
        other.Create("camera").AddComponent<engine::Camera>();
        auto& r = other.Create("rain").AddComponent<engine::ParticleSystem>();
        r.emissionArea = {4, 4};
        r.velocityMax = {1, 1};
        other.RunSeconds(0.5f);
        RecordingRenderer rec;
        other.scene().Draw(rec);
        return rec.calls;
    };
    const auto a = positionsAfterHalfASecond(7);
    const auto b = positionsAfterHalfASecond(7);
    const auto c = positionsAfterHalfASecond(8);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].dst, b[i].dst);
    EXPECT_NE(a[0].dst, c[0].dst);
}

TEST_F(Particles, SpritesAndParticlesShareOneSortedWorldList) {
    const engine::Sprite tile{"tile", 5, 16, 16, 16};
    auto& ground = Create("ground").AddComponent<engine::SpriteRenderer>();
    ground.sprite = &tile;
    ground.sortingOrder = 0;
    auto& roof = Create("roof").AddComponent<engine::SpriteRenderer>();
    roof.sprite = &tile;
    roof.sortingOrder = 10;
    auto& rain = Rain();
    rain.sortingOrder = 5;
    // A single particle gives a single fill, so three calls are the whole list. The rain is
    // created last yet drawn between the tiles, which shows that sorting order 0, 5, 10 decides
    // and not creation.
    rain.maxParticles = 1;
    rain.Play();
    RunFrames(2);

    const auto& calls = Drawn();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, RecordingRenderer::Kind::Texture);
    EXPECT_EQ(calls[1].kind, RecordingRenderer::Kind::Fill);
    EXPECT_EQ(calls[2].kind, RecordingRenderer::Kind::Texture);
    EXPECT_EQ(calls[0].dst, (engine::Rect{608, 328, 64, 64}));  // one unit, centred on the origin

    rain.gameObject().SetActive(false);  // hidden effects are not drawn
    EXPECT_EQ(Drawn().size(), 2u);
}

// Weather across the whole view is left out for a player who asked for less motion, from
// the moment they ask; an effect of its own place (sparkles) goes on.
TEST_F(Particles, ReducedMotionLeavesOutWhatSpansTheView) {
    auto& rain = Rain();
    rain.screenWide = true;
    auto& sparks = Rain("sparks");
    RunSeconds(0.5f);
    ASSERT_GT(rain.particleCount(), 0);
    engine.reducedMotion = true;
    RunSeconds(0.5f);
    EXPECT_EQ(rain.particleCount(), 0);
    EXPECT_GT(sparks.particleCount(), 20);
    engine.reducedMotion = false;
    RunSeconds(0.5f);
    EXPECT_GT(rain.particleCount(), 0);
}

}  // namespace
