/*
 * Serves rendered lines from a list in order of use and a map of iterators into it; a miss renders
 * a new entry at the front and evicts from the back.
 */
#include "engine/platform/web/web_text_cache.hpp"

#include <algorithm>

namespace engine {

WebTextCache::WebTextCache(const FontRasterizer& font, std::size_t capacity)
    : font_(font), capacity_(std::max<std::size_t>(capacity, 1)) {}

const GlTexture* WebTextCache::Get(const std::string& utf8, int pixelSize) {
    if (utf8.empty() || pixelSize < 1) return nullptr;
    Key key{utf8, pixelSize};
    if (auto found = index_.find(key); found != index_.end()) {
        // Splicing relinks the node without moving it, so the iterators in index_ stay valid.
        lines_.splice(lines_.begin(), lines_, found->second);
        return &found->second->texture;
    }
    const FontRasterizer::Bitmap bitmap = font_.RenderLine(utf8, pixelSize);
    if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
    lines_.push_front({key, GlTexture(bitmap.width, bitmap.height, bitmap.rgba.data(), true)});
    index_[std::move(key)] = lines_.begin();
    EvictBeyondCapacity();
    return &lines_.front().texture;
}

void WebTextCache::EvictBeyondCapacity() {
    while (lines_.size() > capacity_) {
        // The index goes first, because its key is read from the entry.
        index_.erase(lines_.back().key);
        lines_.pop_back();
    }
}

}  // namespace engine
