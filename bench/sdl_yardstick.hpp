#pragma once

// What the start-up yardsticks share: the window's renderer opened the way the game opens
// it (accelerated with vsync, software when that is not available), and one way to fail.
#include <SDL.h>

#include <cstdio>

namespace yardstick {

inline SDL_Renderer* CreateRenderer(SDL_Window* window) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
        return renderer;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Says what failed, with SDL's reason, and gives the exit status.
inline int Fail(const char* program, const char* what) {
    std::fprintf(stderr, "%s: %s: %s\n", program, what, SDL_GetError());
    SDL_Quit();
    return 1;
}

}  // namespace yardstick
