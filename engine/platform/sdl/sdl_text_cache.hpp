#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <utility>

#include "engine/platform/sdl/sdl_handle.hpp"

namespace engine {

// One line of text rendered white into a texture, to be tinted when drawn. Fonts are
// opened once per pixel size and kept; rendered lines are kept up to a bound and the
// least recently drawn goes first, so a label that changes every second does not
// pile up textures.
class SdlTextCache {
public:
    struct Line {
        SDL_Texture* texture;
        int width;
        int height;
    };

    // Throws std::runtime_error naming `fontPath` when the font cannot be opened.
    SdlTextCache(SDL_Renderer* renderer, std::string fontPath, std::size_t capacity);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The rendered line; null for text that draws nothing (empty, or a size below 1).
    const Line* Get(const std::string& utf8, int pixelSize);
    int FontHeight(int pixelSize);
    // The width of one line as it would be rendered.
    int Width(const std::string& utf8, int pixelSize);
    int LineSkip(int pixelSize);

    bool Contains(const std::string& utf8, int pixelSize) const;
    std::size_t size() const { return lines_.size(); }

private:
    using Key = std::pair<std::string, int>;
    struct Entry {
        Key key;
        SdlTexturePtr texture;
        Line line;
    };

    TTF_Font& Font(int pixelSize);
    const Line* Render(const Key& key);
    void EvictBeyondCapacity();

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::size_t capacity_;
    std::map<int, SdlFontPtr> fonts_;
    std::list<Entry> lines_;  // most recently drawn first
    std::map<Key, std::list<Entry>::iterator> index_;
};

}  // namespace engine
