/*
 * Checks which scale the draw calls carry when a scene holds a camera, a world sprite and an
 * interface panel. The fixture builds the three and runs a frame; a test then draws the scene into
 * a recording renderer and reads the calls back in order, sprite first and panel second.
 */
#include <gtest/gtest.h>

#include "engine/camera.hpp"
#include "engine/scene.hpp"
#include "engine/sprite.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/ui/panel.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/recording_renderer.hpp"

namespace {

using furrow_test::RecordingRenderer;

// The world is drawn on the camera's art layer, the widgets on the screen above it.
class SceneArtLayer : public furrow_test::EngineTest {
protected:
    SceneArtLayer() {
        camera = &Create("camera").AddComponent<engine::Camera>();
        auto& tree = Create("tree").AddComponent<engine::SpriteRenderer>();
        tree.sprite = &picture;
        auto& panel = Create("panel").AddComponent<engine::Panel>();
        panel.rect = {10, 10, 100, 40};
        // A panel with neither colour nor sprite draws nothing, so this alpha is what produces the
        // second call.
        panel.color = {0, 0, 0, 0.5f};
        RunFrame();
    }
    const std::vector<RecordingRenderer::Call>& Drawn() {
        scene().Draw(renderer);
        return renderer.calls;
    }

    engine::Camera* camera = nullptr;
    const engine::Sprite picture{"tree", 5, 16, 16, 16};
    RecordingRenderer renderer;
};

TEST_F(SceneArtLayer, TheWorldIsDrawnOnTheArtLayerAndTheWidgetsOnTheScreen) {
    // Set here and not in the fixture, because the other test relies on the camera's default to
    // get 1 on both calls.
    camera->artPixelScale = 3;
    const auto& calls = Drawn();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, RecordingRenderer::Kind::Texture);
    EXPECT_EQ(calls[0].artScale, 3);
    EXPECT_EQ(calls[1].kind, RecordingRenderer::Kind::Fill);
    EXPECT_EQ(calls[1].artScale, 1);
}

TEST_F(SceneArtLayer, ACameraWithoutAnArtScaleDrawsEverythingOnTheScreen) {
    const auto& calls = Drawn();
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls) EXPECT_EQ(call.artScale, 1);
}

}  // namespace
