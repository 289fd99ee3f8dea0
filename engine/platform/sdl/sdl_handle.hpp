#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace engine {

// Owning pointers for SDL objects, so that a throw half-way through setting up leaves
// nothing behind.
template <typename T, void (*Destroy)(T*)>
struct SdlDeleter {
    void operator()(T* object) const {
        if (object) Destroy(object);
    }
};

using SdlRendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_Renderer, SDL_DestroyRenderer>>;
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter<SDL_Texture, SDL_DestroyTexture>>;
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_Surface, SDL_FreeSurface>>;
using SdlFontPtr = std::unique_ptr<TTF_Font, SdlDeleter<TTF_Font, TTF_CloseFont>>;

}  // namespace engine
