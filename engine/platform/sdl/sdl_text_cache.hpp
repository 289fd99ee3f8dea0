#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/line_cache.hpp"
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

    bool Contains(const std::string& utf8, int pixelSize) const { return lines_.Contains(utf8, pixelSize); }
    std::size_t size() const { return lines_.size(); }

private:
    struct Rendered {
        SdlTexturePtr texture;
        Line line;
    };

    TTF_Font& Font(int pixelSize);
    std::optional<Rendered> Render(const std::string& utf8, int pixelSize);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::map<int, SdlFontPtr> fonts_;
    LineCache<Rendered> lines_;
};

}  // namespace engine
