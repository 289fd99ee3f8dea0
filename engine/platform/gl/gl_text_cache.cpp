/*
 * Rasterizes and uploads a line on its first request, then returns the kept texture, whose pointer
 * holds only until a later Get evicts it.
 */
#include "engine/platform/gl/gl_text_cache.hpp"

#include <optional>

namespace engine {

GlTextCache::GlTextCache(const FontRasterizer& font, std::size_t capacity) : font_(font), lines_(capacity) {}

const GlTexture* GlTextCache::Get(const std::string& utf8, int pixelSize) {
    if (utf8.empty() || pixelSize < 1) return nullptr;
    return lines_.Get(utf8, pixelSize, [&]() -> std::optional<GlTexture> {
        const FontRasterizer::Bitmap bitmap = font_.RenderLine(utf8, pixelSize);
        // The cache keeps nothing for nullopt, so such a line is rasterized again at each request.
        if (bitmap.width <= 0 || bitmap.height <= 0) return std::nullopt;
        return GlTexture(bitmap.width, bitmap.height, bitmap.rgba.data(), true);
    });
}

}  // namespace engine
