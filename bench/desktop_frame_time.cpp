// The desktop's frame time in "MainGame", the yardstick for the browser build: the game
// in a real window with SDL's accelerated renderer, a new game in DIR, frames run
// back to back (SDL_RENDER_VSYNC=0 lifts the display's cap). Prints one line of JSON:
// the renderer's name and the median and mean wall time of a whole frame in ms.
// Usage: desktop_frame_time DIR [FRAMES]
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/furrow/asset_folder.hpp"
#include "app/furrow/game_app.hpp"
#include "engine/platform/sdl/sdl_platform.hpp"
#include "engine/platform/sdl/sdl_renderer.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: desktop_frame_time DIR [FRAMES]\n");
        return 2;
    }
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 600;
    constexpr int kWarmUp = 60;
    try {
        engine::SdlPlatform::Options options;
        options.assetFolder = furrow::DesktopAssetFolder();
        options.dataDir = argv[1];
        options.audio = false;
        engine::SdlPlatform platform(options);
        furrow::GameApp app(platform, 1, false);
        app.LoadFirstScene("MainGame");
        std::vector<double> times;
        for (int i = 0; i < kWarmUp + frames; ++i) {
            const double start = platform.Seconds();
            app.engine().RunFrame(1.0f / 60);
            if (i >= kWarmUp) times.push_back((platform.Seconds() - start) * 1000);
        }
        double sum = 0;
        for (double t : times) sum += t;
        std::sort(times.begin(), times.end());
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(static_cast<engine::SdlRenderer*>(platform.renderer())->sdl(), &info);
        std::printf("{\"renderer\":\"%s\",\"medianMs\":%.3f,\"meanMs\":%.3f,\"frames\":%d}\n", info.name,
                    times[times.size() / 2], sum / static_cast<double>(times.size()), frames);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "desktop_frame_time: %s\n", e.what());
        return 1;
    }
}
