// The yardstick for the game's start-up time: the least an SDL2 program must do
// before a first frame is on screen. It opens the window and renderer the way the
// game does (accelerated with vsync, software when that is not available), so the
// difference between the two is what the game itself adds.
#include <SDL.h>

#include <cstdio>

namespace {

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    if (SDL_Renderer* renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
        return renderer;
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

int Fail(const char* what) {
    std::fprintf(stderr, "bare_sdl_first_frame: %s: %s\n", what, SDL_GetError());
    SDL_Quit();
    return 1;
}

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("SDL_Init");
    SDL_Window* window = SDL_CreateWindow("Furrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1280, 720, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) return Fail("SDL_CreateWindow");
    SDL_Renderer* renderer = CreateRenderer(window);
    if (renderer == nullptr) return Fail("SDL_CreateRenderer");

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);

    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
