/*
 * Turns lines of text into white SDL textures and keeps both the opened fonts and the rendered
 * lines for reuse. Get looks a line up by text and size and has Render make it when it is not
 * kept, while Render and the measuring methods take their font from Font. The renderer is borrowed
 * and must outlive the cache, whose textures belong to it.
 */
#include "engine/platform/sdl/sdl_text_cache.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// The size the font is first opened at, to find out at start whether it opens at all.
constexpr int kProbeSize = 16;

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::string fontPath, std::size_t capacity)
    : renderer_(renderer), fontPath_(std::move(fontPath)), lines_(capacity) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the text renderer: ") + TTF_GetError());
    try {
        Font(kProbeSize);
    } catch (...) {
        // A constructor that throws gets no destructor call, so TTF_Init is undone here.
        TTF_Quit();
        throw;
    }
}

SdlTextCache::~SdlTextCache() {
    lines_.clear();
    // Fonts have to close before TTF_Quit; left to the members' own destruction, they would close
    // after it.
    fonts_.clear();
    TTF_Quit();
}

TTF_Font& SdlTextCache::Font(int pixelSize) {
    auto found = fonts_.find(pixelSize);
    if (found != fonts_.end()) return *found->second;
    SdlFontPtr font(TTF_OpenFont(fontPath_.c_str(), pixelSize));
    if (!font) throw std::runtime_error("cannot open font " + fontPath_ + ": " + TTF_GetError());
    return *fonts_.emplace(pixelSize, std::move(font)).first->second;
}

int SdlTextCache::FontHeight(int pixelSize) { return TTF_FontHeight(&Font(pixelSize)); }

int SdlTextCache::Width(const std::string& utf8, int pixelSize) {
    int width = 0;
    if (utf8.empty() || TTF_SizeUTF8(&Font(pixelSize), utf8.c_str(), &width, nullptr) != 0) return 0;
    return width;
}

int SdlTextCache::LineSkip(int pixelSize) { return TTF_FontLineSkip(&Font(pixelSize)); }

const SdlTextCache::Line* SdlTextCache::Get(const std::string& utf8, int pixelSize) {
    if (utf8.empty() || pixelSize < 1) return nullptr;
    const Rendered* kept = lines_.Get(utf8, pixelSize, [&] { return Render(utf8, pixelSize); });
    return kept ? &kept->line : nullptr;
}

std::optional<SdlTextCache::Rendered> SdlTextCache::Render(const std::string& utf8, int pixelSize) {
    const SDL_Color white{255, 255, 255, 255};
    SdlSurfacePtr surface(TTF_RenderUTF8_Blended(&Font(pixelSize), utf8.c_str(), white));
    if (!surface) return std::nullopt;  // text of no width, such as a lone space in some fonts
    SdlTexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return std::nullopt;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Line borrows the raw texture pointer, so it is read before the move below empties the
    // handle; Rendered keeps the owner beside it.
    const Line line{texture.get(), surface->w, surface->h};
    return Rendered{std::move(texture), line};
}

}  // namespace engine
