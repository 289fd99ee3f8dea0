// The desktop's frame time in "MainGame": the game in a real window with the renderer
// SDL picks (SDL_RENDER_DRIVER=software asks for its software renderer), a new game in
// DIR with its tutorial closed, frames run back to back (SDL_RENDER_VSYNC=0 lifts the
// display's cap). Then, in a window and renderer of its own, the frame's floor: the
// least any frame of this game costs there, one copy of a picture at the art's
// resolution scaled to fill the screen. Prints one line of JSON: the renderer's name
// and the median, 95th percentile and mean wall time of a whole frame in ms, and the
// floor's median.
// Usage: desktop_frame_time DIR [FRAMES]
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/furrow/asset_folder.hpp"
#include "app/furrow/game_app.hpp"
#include "app/furrow/tappable_objects.hpp"
#include "engine/game_object.hpp"
#include "engine/platform/sdl/sdl_platform.hpp"
#include "engine/platform/sdl/sdl_renderer.hpp"
#include "engine/ui/button.hpp"

namespace {

constexpr int kWarmUp = 60;
constexpr int kArtScale = 3;  // screen pixels per pixel of the game's art

struct Times {
    double median = 0;
    double p95 = 0;
    double mean = 0;
};

// Wall times of `frames` calls of `frame` after a warm-up, in ms.
Times Measure(int frames, const std::function<double()>& clock, const std::function<void()>& frame) {
    std::vector<double> times;
    for (int i = 0; i < kWarmUp + frames; ++i) {
        const double start = clock();
        frame();
        if (i >= kWarmUp) times.push_back((clock() - start) * 1000);
    }
    double sum = 0;
    for (double t : times) sum += t;
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() * 95 / 100], sum / static_cast<double>(times.size())};
}

// A new game stands still under its tutorial; the measured frames are of the game played.
void CloseTutorial(furrow::GameApp& app) {
    app.engine().RunFrame(1.0f / 60);
    engine::GameObject* close = furrow::FindTappable(*app.engine().scenes.active(), "Tutorial Close");
    if (!close) throw std::runtime_error("the new game shows no tutorial to close");
    close->GetComponent<engine::Button>()->onClick.Invoke();
}

Times GameFrames(const char* dataDir, int frames, std::string& rendererName) {
    engine::SdlPlatform::Options options;
    options.assetFolder = furrow::DesktopAssetFolder();
    options.dataDir = dataDir;
    options.audio = false;
    engine::SdlPlatform platform(options);
    furrow::GameApp app(platform, 1, false);
    app.LoadFirstScene("MainGame");
    CloseTutorial(app);
    const Times times = Measure(
        frames, [&] { return platform.Seconds(); }, [&] { app.engine().RunFrame(1.0f / 60); });
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(static_cast<engine::SdlRenderer*>(platform.renderer())->sdl(), &info);
    rendererName = info.name;
    return times;
}

double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// One opaque picture of the art's resolution (a third of the screen each way, rounded
// up), copied onto the whole window and shown, as the game's window is made.
Times FloorFrames(int frames) {
    constexpr int kWidth = (1280 + kArtScale - 1) / kArtScale;
    constexpr int kHeight = 720 / kArtScale;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    if (!window) throw std::runtime_error(std::string("no window for the floor: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throw std::runtime_error(std::string("no renderer for the floor: ") + SDL_GetError());
    SDL_RenderSetLogicalSize(renderer, 1280, 720);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth * kHeight));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), kWidth * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    const SDL_Rect screen{0, 0, kWidth * kArtScale, kHeight * kArtScale};
    const Times times = Measure(frames, Seconds, [&] {
        SDL_PumpEvents();
        SDL_RenderCopy(renderer, picture, nullptr, &screen);
        SDL_RenderPresent(renderer);
    });
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: desktop_frame_time DIR [FRAMES]\n");
        return 2;
    }
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 600;
    try {
        std::string rendererName;
        const Times game = GameFrames(argv[1], frames, rendererName);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        const Times floor = FloorFrames(frames);
        SDL_Quit();
        std::printf(
            "{\"renderer\":\"%s\",\"medianMs\":%.3f,\"p95Ms\":%.3f,\"meanMs\":%.3f,\"floorMedianMs\":%.3f,"
            "\"frames\":%d}\n",
            rendererName.c_str(), game.median, game.p95, game.mean, floor.median, frames);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "desktop_frame_time: %s\n", e.what());
        return 1;
    }
}
