#pragma once

#include <cstddef>
#include <string>

#include "engine/platform/gl/font_rasterizer.hpp"
#include "engine/platform/gl/gl_texture.hpp"
#include "engine/platform/line_cache.hpp"

namespace engine {

// Lines of text rendered white into textures, to be tinted when drawn, kept as the
// LineCache keeps them.
class GlTextCache {
public:
    GlTextCache(const FontRasterizer& font, std::size_t capacity);

    // The rendered line at `pixelSize` screen pixels; null for text that draws nothing.
    const GlTexture* Get(const std::string& utf8, int pixelSize);
    const FontRasterizer& font() const { return font_; }

private:
    const FontRasterizer& font_;
    LineCache<GlTexture> lines_;
};

}  // namespace engine
