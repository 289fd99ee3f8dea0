// Furrow: the game in a window, or headless with a script (see --help).
#include <cstdio>
#include <exception>

#include "app/furrow/game_app.hpp"
#include "app/furrow/headless_driver.hpp"
#include "app/furrow/launch_options.hpp"
#include "engine/engine.hpp"
#include "engine/platform/sdl/sdl_platform.hpp"

namespace {

int RunWindowed(const furrow::LaunchOptions& options) {
    engine::SdlPlatform::Options sdl;
    sdl.assetFolder = furrow::GameApp::AssetFolder();
    sdl.dataDir = options.dataDir;
    engine::SdlPlatform platform(sdl);
    furrow::GameApp app(platform, options.seedGiven ? options.seed : furrow::GameApp::FreshSeed(), options.developer);
    engine::Engine& engine = app.engine();
    app.LoadFirstScene("MainMenu");
    engine.StartAudio();

    double last = platform.Seconds();
    for (;;) {
        const double now = platform.Seconds();
        const bool running = engine.RunFrame(static_cast<float>(now - last));
        last = now;
        if (!running || options.exitAfterFirstFrame) break;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = furrow::ParseLaunchOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "furrow: %s\n%s", error.c_str(), furrow::kUsage);
        return 2;
    }
    try {
        if (options->headless) return furrow::RunHeadless(*options);
        return RunWindowed(*options);
    } catch (const std::exception& e) {
        // A broken content file or a machine without video: say what, and stop.
        std::fprintf(stderr, "furrow: %s\n", e.what());
        return 1;
    }
}
