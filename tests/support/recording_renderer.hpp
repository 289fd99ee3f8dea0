#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/null/null_renderer.hpp"
#include "engine/platform/renderer.hpp"

namespace furrow_test {

// A renderer that keeps every call of a frame, so tests can check what would be drawn.
// Text is measured as the null renderer measures it.
class RecordingRenderer : public engine::Renderer {
public:
    enum class Kind { Texture, Fill, Text };
    struct Call {
        Kind kind;
        engine::Rect dst;
        engine::Color color;
        engine::TextureId texture = 0;
        bool flipX = false;
        std::string text;
        int pixelSize = 0;
        engine::TextAlign align = engine::TextAlign::Left;
        std::optional<engine::Rect> clip;  // the clip in force when it was drawn
        int artScale = 1;                  // the art layer's scale it was drawn on; 1 for the screen
    };
    struct Texture {
        int width;
        int height;
        std::vector<std::uint32_t> rgba;
    };

    std::vector<Call> calls;
    std::vector<Texture> textures;  // texture id N is textures[N - 1]

    engine::TextureId CreateTexture(int width, int height, const std::uint32_t* rgba) override {
        textures.push_back({width, height, std::vector<std::uint32_t>(rgba, rgba + width * height)});
        return static_cast<engine::TextureId>(textures.size());
    }
    void SetCanvas(engine::Vec2) override {}
    void Clear(engine::Color) override { calls.clear(); }
    void DrawTexture(engine::TextureId texture, const engine::Rect& dst, engine::Color tint, bool flipX) override {
        calls.push_back({Kind::Texture, dst, tint, texture, flipX, {}, 0, engine::TextAlign::Left, clip_, artScale_});
    }
    void FillRect(const engine::Rect& dst, engine::Color color) override {
        calls.push_back({Kind::Fill, dst, color, 0, false, {}, 0, engine::TextAlign::Left, clip_, artScale_});
    }
    void DrawText(const std::string& utf8, int pixelSize, const engine::Rect& box, engine::Color color,
                  engine::TextAlign align) override {
        calls.push_back({Kind::Text, box, color, 0, false, utf8, pixelSize, align, clip_, artScale_});
    }
    engine::TextSize MeasureText(const std::string& utf8, int pixelSize) override {
        return engine::NullRenderer::EstimateText(utf8, pixelSize);
    }
    void SetClip(std::optional<engine::Rect> clip) override { clip_ = clip; }
    void BeginArtLayer(int scale) override { artScale_ = scale; }
    void EndArtLayer() override { artScale_ = 1; }
    void Present() override {}
    bool SaveScreenshot(const std::string&, std::string& error) override {
        error = "the recording renderer keeps no pixels";
        return false;
    }

private:
    std::optional<engine::Rect> clip_;
    int artScale_ = 1;
};

}  // namespace furrow_test
