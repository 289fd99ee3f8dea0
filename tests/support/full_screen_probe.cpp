// full_screen_probe ASSET_DIR DATA_DIR: opens the game's window on the display it is
// given, sets it to 1000x700, goes into full screen and out again as the F11 key does,
// letting the window system answer between the steps, and prints what the window then
// is: "WIDTH HEIGHT SCALE", the size SDL holds for it and the renderer's letterbox
// scale. For a test that runs it on a real X server; the offscreen driver keeps no
// window system state that could go stale.
#include <SDL.h>

#include <cstdio>

#include "engine/input.hpp"
#include "engine/platform/sdl/sdl_platform.hpp"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    engine::SdlPlatform::Options options;
    options.assetFolder = argv[1];
    options.dataDir = argv[2];
    options.audio = false;
    engine::SdlPlatform platform(options);
    engine::Input input;
    auto settle = [&] {
        for (int i = 0; i < 50; ++i) {
            input.BeginFrame();
            platform.PollInput(input);
            SDL_Delay(10);
        }
    };
    SDL_SetWindowSize(platform.window(), 1000, 700);
    settle();
    platform.SetFullScreen(true);
    settle();
    platform.SetFullScreen(false);
    settle();
    int width = 0, height = 0;
    SDL_GetWindowSize(platform.window(), &width, &height);
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(SDL_GetRenderer(platform.window()), &scaleX, &scaleY);
    std::printf("%d %d %g\n", width, height, static_cast<double>(scaleX));
    return 0;
}
