#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/color.hpp"
#include "engine/rect.hpp"
#include "engine/sprite.hpp"

namespace engine {

enum class TextAlign { Left, Center, Right };

// The room a block of text takes as DrawText lays it out, in logical screen pixels.
struct TextSize {
    int width = 0;   // of the widest line
    int height = 0;  // from the top of the first line to the bottom of the last
};

// Draws in logical screen pixels (y down) on a canvas of the screen's shape, at least
// 1280x720 and exactly that on one side; the backend scales it onto the screen.
class Renderer {
public:
    static constexpr int kLogicalWidth = 1280;
    static constexpr int kLogicalHeight = 720;

    virtual ~Renderer() = default;

    // RGBA8 pixels, row by row from the top, 0xRRGGBBAA per pixel.
    virtual TextureId CreateTexture(int width, int height, const std::uint32_t* rgba) = 0;
    // The canvas the next frame is drawn on, in logical pixels (ScreenLayout::canvas).
    virtual void SetCanvas(Vec2 size) = 0;
    virtual void Clear(Color color) = 0;
    virtual void DrawTexture(TextureId texture, const Rect& dst, Color tint, bool flipX) = 0;
    virtual void FillRect(const Rect& dst, Color color) = 0;
    // Text in DejaVu Sans at `pixelSize`, laid out in `box` by `align` and centred vertically.
    virtual void DrawText(const std::string& utf8, int pixelSize, const Rect& box, Color color, TextAlign align) = 0;
    // The size DrawText gives `utf8` ('\n' breaks lines) at `pixelSize`; {0, 0} for no
    // text. Labels wrap by it. A backend without the font may estimate, but never smaller
    // than the font draws it, so text that fits by its measure fits on every screen.
    virtual TextSize MeasureText(const std::string& utf8, int pixelSize) = 0;
    virtual void SetClip(std::optional<Rect> clip) = 0;
    // What is drawn from here to EndArtLayer lands on an art layer (art_layer.hpp) of
    // `scale` (2 or more) screen pixels a pixel, each rectangle snapped to its pixels;
    // Clear clears the layer, a clip clips it. EndArtLayer puts the layer onto the whole
    // screen, over whatever was there. Pixel art drawn this way looks the same on every
    // backend; one that gives the layer a picture of its own fills a ninth of the
    // screen's pixels for it at a scale of three.
    virtual void BeginArtLayer(int scale) = 0;
    virtual void EndArtLayer() = 0;
    virtual void Present() = 0;
    // Writes the last presented frame as a PNG; false with a reason in `error`.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
};

}  // namespace engine
