// The yardstick the game's start-up and exit are measured against: what a small SDL2
// game must do for its first frame. It opens the window and renderer as the game does,
// makes a few dozen small sprite textures, draws them scaled and tinted with a line of
// TTF text, shows that frame, and tears everything down again.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/sdl_yardstick.hpp"

namespace {

constexpr const char* kProgram = "sdl_game_first_frame";

constexpr int kSprites = 48;
constexpr int kSpriteSize = 16;
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A small picture with a transparent border, different for each index.
SDL_Texture* MakeSprite(SDL_Renderer* renderer, int index) {
    std::vector<std::uint32_t> pixels(kSpriteSize * kSpriteSize, 0);
    for (int y = 2; y < kSpriteSize - 2; ++y)
        for (int x = 2; x < kSpriteSize - 2; ++x)
            pixels[static_cast<std::size_t>(y * kSpriteSize + x)] =
                0xFF000000u | static_cast<std::uint32_t>((index * 40 + x * 9) & 0xFF) << 16 |
                static_cast<std::uint32_t>((y * 13) & 0xFF) << 8 | static_cast<std::uint32_t>(index * 5 & 0xFF);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSpriteSize, kSpriteSize);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kSpriteSize * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return yardstick::Fail(kProgram, "SDL_Init");
    if (TTF_Init() != 0) return yardstick::Fail(kProgram, "TTF_Init");
    SDL_Window* window =
        SDL_CreateWindow("Furrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) return yardstick::Fail(kProgram, "SDL_CreateWindow");
    SDL_Renderer* renderer = yardstick::CreateRenderer(window);
    if (renderer == nullptr) return yardstick::Fail(kProgram, "SDL_CreateRenderer");
    SDL_RenderSetLogicalSize(renderer, 1280, 720);
    TTF_Font* font = TTF_OpenFont(kFont, 24);
    if (font == nullptr) return yardstick::Fail(kProgram, "TTF_OpenFont");

    std::vector<SDL_Texture*> sprites;
    for (int i = 0; i < kSprites; ++i) sprites.push_back(MakeSprite(renderer, i));
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Spring 1, Monday  06:00 AM  500 G", {255, 255, 255, 255});
    SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;

    SDL_SetRenderDrawColor(renderer, 40, 90, 40, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < kSprites; ++i) {
        const SDL_Rect at{(i % 12) * 100 + 20, (i / 12) * 140 + 60, kSpriteSize * 6, kSpriteSize * 6};
        SDL_SetTextureColorMod(sprites[static_cast<std::size_t>(i)], 230, 220, 255);
        SDL_RenderCopy(renderer, sprites[static_cast<std::size_t>(i)], nullptr, &at);
    }
    if (text) {
        const SDL_Rect at{20, 660, line->w, line->h};
        SDL_RenderCopy(renderer, text, nullptr, &at);
    }
    SDL_RenderPresent(renderer);

    if (text) SDL_DestroyTexture(text);
    if (line) SDL_FreeSurface(line);
    for (SDL_Texture* sprite : sprites) SDL_DestroyTexture(sprite);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
