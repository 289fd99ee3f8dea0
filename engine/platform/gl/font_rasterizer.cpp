/*
 * Measures and draws single lines of text with stb_truetype. LayOut decodes the UTF-8 and places
 * the glyphs along a fractional pen; LineWidth and RenderLine both go through it, so a measured
 * width agrees with what is drawn. RenderLine then adds the coverage of each glyph into one grid
 * and turns that into white pixels with the coverage as alpha.
 */
#include "engine/platform/gl/font_rasterizer.hpp"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Code points of a UTF-8 line; a broken byte shows as U+FFFD, as browsers show it.
std::vector<char32_t> CodePoints(const std::string& utf8) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // Length 0 is a byte that can't start a character; the other case is a sequence cut off by
        // the end of the text, which would make the loop below read past it.
        if (length == 0 || i + length > utf8.size()) {
            points.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 2, 3 or 4
        // bytes. For C3 A9 that is 3, and 3 << 6 | 0x29 gives U+00E9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(valid ? point : 0xFFFD);
        // After a broken sequence only the lead byte is skipped, so good characters right behind
        // it still show.
        i += valid ? length : 1;
    }
    return points;
}

}  // namespace

struct FontRasterizer::Face {
    stbtt_fontinfo info;
};

FontRasterizer::FontRasterizer(std::string fontBytes, const std::string& name)
    : bytes_(std::move(fontBytes)), face_(std::make_unique<Face>()) {
    // stb_truetype keeps this pointer and does not copy the font, so bytes_ must stay unchanged
    // for as long as face_ is used.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
    const int offset = bytes_.empty() ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&face_->info, data, offset))
        throw std::runtime_error("cannot open font " + name + ": not a TrueType font");
}

// Defined here because deleting face_ needs the complete Face type.
FontRasterizer::~FontRasterizer() = default;

float FontRasterizer::ScaleAt(int pixelSize) const {
    return stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(pixelSize));
}

FontRasterizer::Metrics FontRasterizer::MetricsAt(int pixelSize) const {
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &lineGap);
    const float scale = ScaleAt(pixelSize);
    const int up = static_cast<int>(std::ceil(static_cast<float>(ascent) * scale));
    // Font descent is normally negative, below the baseline, hence the sign change.
    const int down = static_cast<int>(std::ceil(static_cast<float>(-descent) * scale));
    // Rounded once from the sum, so it can differ from the height: at scale 1/64 an ascent of 1000
    // and a descent of -260 give 16 + 5 = 21 rows, but a skip of 20 without a line gap.
    const int skip = static_cast<int>(std::ceil(static_cast<float>(ascent - descent + lineGap) * scale));
    return {up, up + down, skip};
}

// Each glyph with its pen position along the line, and the line's whole advance.
// Glyphs follow their advances without pair kerning, as the desktop's SDL_ttf sets
// this font, so a label is as wide in the browser as on the desktop.
FontRasterizer::Layout FontRasterizer::LayOut(const std::string& utf8, float scale) const {
    Layout layout;
    float pen = 0;
    for (const char32_t point : CodePoints(utf8)) {
        // A character the font lacks gives glyph 0, its missing-glyph shape, and still takes up
        // room.
        const int glyph = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(point));
        layout.glyphs.push_back({glyph, pen});
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&face_->info, glyph, &advance, &bearing);
        // The pen stays fractional and only the total is rounded, so rounding errors don't add up
        // along the line.
        pen += static_cast<float>(advance) * scale;
    }
    layout.width = static_cast<int>(std::ceil(pen));
    return layout;
}

int FontRasterizer::LineWidth(const std::string& utf8, int pixelSize) const {
    return LayOut(utf8, ScaleAt(pixelSize)).width;
}

FontRasterizer::Bitmap FontRasterizer::RenderLine(const std::string& utf8, int pixelSize) const {
    Bitmap bitmap;
    if (utf8.empty() || pixelSize < 1) return bitmap;
    const Metrics metrics = MetricsAt(pixelSize);
    const float scale = ScaleAt(pixelSize);
    const Layout layout = LayOut(utf8, scale);
    bitmap.width = layout.width + 1;  // the last glyph's edge may pass its advance
    bitmap.height = metrics.height;
    std::vector<unsigned char> coverage(static_cast<std::size_t>(bitmap.width) * bitmap.height, 0);
    for (const PlacedGlyph& placed : layout.glyphs) {
        // The fraction of the pen goes into the glyph's shape and the whole part into its column:
        // a pen at 10.25 draws from column 10 with a shift of 0.25.
        const float shift = placed.pen - std::floor(placed.pen);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(&face_->info, placed.glyph, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        // A space has an empty box; its advance is already in the pen positions.
        if (w <= 0 || h <= 0) continue;
        // Each glyph goes into a scratch box and is added in, so overlapping neighbours keep both.
        std::vector<unsigned char> glyphPixels(static_cast<std::size_t>(w) * h);
        stbtt_MakeGlyphBitmapSubpixel(&face_->info, glyphPixels.data(), w, h, w, scale, scale, shift, 0, placed.glyph);
        const int left = static_cast<int>(std::floor(placed.pen)) + x0;
        // The box is measured from the baseline with y downwards, so y0 is negative for what rises
        // above it: ascent 16 and y0 -12 start at row 4.
        const int top = metrics.ascent + y0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int tx = left + x, ty = top + y;
                // Parts of a glyph outside the bitmap, such as a first letter reaching left of the
                // pen, are cut off.
                if (tx < 0 || ty < 0 || tx >= bitmap.width || ty >= bitmap.height) continue;
                unsigned char& cell = coverage[static_cast<std::size_t>(ty) * bitmap.width + tx];
                cell =
                    static_cast<unsigned char>(std::min(255, cell + glyphPixels[static_cast<std::size_t>(y) * w + x]));
            }
    }
    bitmap.rgba.resize(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i) bitmap.rgba[i] = 0xFFFFFF00u | coverage[i];
    return bitmap;
}

}  // namespace engine
