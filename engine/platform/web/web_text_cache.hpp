#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <utility>

#include "engine/platform/web/font_rasterizer.hpp"
#include "engine/platform/web/gl_texture.hpp"

namespace engine {

// Lines of text rendered white into textures, to be tinted when drawn. Rendered lines
// are kept up to a bound and the least recently drawn goes first, so a label that
// changes every second does not pile up textures.
class WebTextCache {
public:
    WebTextCache(const FontRasterizer& font, std::size_t capacity);

    // The rendered line at `pixelSize` screen pixels; null for text that draws nothing.
    const GlTexture* Get(const std::string& utf8, int pixelSize);
    const FontRasterizer& font() const { return font_; }

private:
    using Key = std::pair<std::string, int>;
    struct Entry {
        Key key;
        GlTexture texture;
    };
    void EvictBeyondCapacity();

    const FontRasterizer& font_;
    std::size_t capacity_;
    std::list<Entry> lines_;  // most recently drawn first
    std::map<Key, std::list<Entry>::iterator> index_;
};

}  // namespace engine
