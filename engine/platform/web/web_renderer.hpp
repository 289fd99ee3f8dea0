#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/art_layer.hpp"
#include "engine/platform/gl/font_rasterizer.hpp"
#include "engine/platform/gl/gl_target.hpp"
#include "engine/platform/gl/gl_text_cache.hpp"
#include "engine/platform/gl/gl_texture.hpp"
#include "engine/platform/letterbox.hpp"
#include "engine/platform/renderer.hpp"
#include "engine/screen.hpp"
#include "engine/vec2.hpp"

namespace engine {

// Draws on a WebGL 2 canvas. The canvas's pixels follow its size on the page times
// the device pixel ratio, and the logical canvas, of the same shape, is scaled onto them
// as the desktop does it; sprites scale without smoothing, so pixel art stays crisp
// at any size, and text is rasterized at the screen's own resolution.
// Quads are batched while they share a texture and a clip.
class WebRenderer : public Renderer {
public:
    struct Options {
        std::string canvas = "#canvas";  // CSS selector of the canvas element
        std::string fontBytes;           // DejaVu Sans, as the desktop uses
        std::string fontName;            // for messages
        std::size_t textCacheSize = 256;
    };

    // Throws std::runtime_error when WebGL 2 is missing or the font fails.
    explicit WebRenderer(const Options& options);
    ~WebRenderer() override;
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    TextureId CreateTexture(int width, int height, const std::uint32_t* rgba) override;
    void Clear(Color color) override;
    void DrawTexture(TextureId texture, const Rect& dst, Color tint, bool flipX) override;
    void FillRect(const Rect& dst, Color color) override;
    void DrawText(const std::string& utf8, int pixelSize, const Rect& box, Color color, TextAlign align) override;
    TextSize MeasureText(const std::string& utf8, int pixelSize) override;
    void SetClip(std::optional<Rect> clip) override;
    void BeginArtLayer(int scale) override;
    void EndArtLayer() override;
    void Present() override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;

    void SetCanvas(Vec2 size) override;
    // A point in CSS pixels of the canvas element as a point of the logical canvas.
    Vec2 ToLogical(Vec2 cssPixel) const;
    // The canvas element's size on the page and the page's device pixel ratio.
    Screen screen() const;

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };

    void FitCanvas();
    void UseCanvas();
    void UseArtLayer();
    void ClearCanvas();
    void Quad(GLuint texture, const Rect& dst, float u0, float u1, Color tint);
    void Flush();
    void ApplyClip();
    void DrawTextLine(const std::string& line, int pixelSize, const Rect& box, float y, Color color, TextAlign align);

    std::string canvas_;
    int context_ = 0;
    GLuint program_ = 0;
    GLint toClip_ = -1;  // the drawing program's uniform: drawing units to clip space
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    int canvasWidth_ = 0;  // canvas pixels
    int canvasHeight_ = 0;
    double cssWidth_ = 0;  // CSS pixels
    double cssHeight_ = 0;
    Vec2 logical_{kLogicalWidth, kLogicalHeight};  // the logical canvas
    Letterbox box_;                                // the logical canvas in canvas pixels
    std::vector<GlTexture> textures_;              // TextureId n is textures_[n - 1]; 0 is no texture
    std::optional<GlTexture> white_;               // one white pixel, tinted for filled rectangles
    FontRasterizer font_;
    std::unique_ptr<GlTextCache> text_;
    std::vector<Vertex> batch_;
    GLuint batchTexture_ = 0;
    std::optional<Rect> clip_;
    std::optional<ArtLayer> drawingArt_;  // set between BeginArtLayer and EndArtLayer
    ArtLayer artLayer_;
    std::unique_ptr<GlTarget> art_;
};

}  // namespace engine
