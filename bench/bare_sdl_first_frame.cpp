// The yardstick for the game's start-up time: the least an SDL2 program must do
// before a first frame is on screen. It opens the window and renderer the way the
// game does (accelerated with vsync, software when that is not available), so the
// difference between the two is what the game itself adds.
#include <SDL.h>

#include "bench/sdl_yardstick.hpp"

namespace {

constexpr const char* kProgram = "bare_sdl_first_frame";

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return yardstick::Fail(kProgram, "SDL_Init");
    SDL_Window* window =
        SDL_CreateWindow("Furrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) return yardstick::Fail(kProgram, "SDL_CreateWindow");
    SDL_Renderer* renderer = yardstick::CreateRenderer(window);
    if (renderer == nullptr) return yardstick::Fail(kProgram, "SDL_CreateRenderer");

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);

    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
