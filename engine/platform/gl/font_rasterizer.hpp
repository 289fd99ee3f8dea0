#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One TrueType font turned into pixels with stb_truetype: lines of UTF-8 text at a
// pixel size (the em square, as SDL_ttf sizes fonts), white with the glyphs'
// coverage as alpha, so the desktop and the browser show the same text.
class FontRasterizer {
public:
    struct Metrics {
        int ascent;    // pixels above the baseline
        int height;    // ascent plus descent: the height of a rendered line
        int lineSkip;  // from one baseline to the next
    };
    struct Bitmap {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> rgba;  // 0xRRGGBBAA, rows from the top
    };

    // Throws std::runtime_error naming `name` when the bytes are not a font.
    FontRasterizer(std::string fontBytes, const std::string& name);
    ~FontRasterizer();
    FontRasterizer(const FontRasterizer&) = delete;
    FontRasterizer& operator=(const FontRasterizer&) = delete;

    Metrics MetricsAt(int pixelSize) const;
    // The advance of the whole line in pixels.
    int LineWidth(const std::string& utf8, int pixelSize) const;
    // Empty (width 0) for a line that draws nothing.
    Bitmap RenderLine(const std::string& utf8, int pixelSize) const;

private:
    struct Face;
    struct PlacedGlyph {
        int glyph;
        float pen;  // pixels from the line's start
    };
    struct Layout {
        std::vector<PlacedGlyph> glyphs;
        int width = 0;
    };
    float ScaleAt(int pixelSize) const;
    Layout LayOut(const std::string& utf8, float scale) const;

    std::string bytes_;
    std::unique_ptr<Face> face_;
};

}  // namespace engine
