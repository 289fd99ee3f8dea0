// Furrow: the game in a window, or headless with a script (see --help).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <thread>

#include <sys/resource.h>

#include "app/furrow/asset_folder.hpp"
#include "app/furrow/game_app.hpp"
#include "app/furrow/headless_driver.hpp"
#include "app/furrow/launch_options.hpp"
#include "engine/engine.hpp"
#include "engine/platform/sdl/sdl_platform.hpp"

namespace {

// For the benchmark: the wall-clock moment of the quit request, which it compares with
// the moment the process has ended.
void ReportQuitRequest() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("quit requested at %lld ns\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

// Every frame ends with its queued save written, so once the loop is over everything
// worth keeping is on disk. Taking down the audio thread, the renderer and the window
// would hold the closed game on screen for tens of milliseconds; the system takes all of
// it back at exit, so the game leaves at once.
[[noreturn]] void LeaveAtOnce() {
    std::fflush(nullptr);
    std::_Exit(0);
}

// Processor seconds this process has spent, in user and system time.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// For the benchmark: the frames drawn and the processor time spent over a stretch of
// real time, after three seconds of warm-up (time to leave the title for the farm).
class Measurement {
public:
    explicit Measurement(double seconds) : seconds_(seconds) {}

    // Counts a frame drawn at `now`; true once the stretch is over and printed.
    bool Frame(double now) {
        if (start_ < 0) start_ = now + kWarmUp;
        if (now < start_) return false;
        if (frames_ == 0) cpuAtStart_ = CpuSeconds();
        if (now - start_ < seconds_ || frames_ == 0) {
            ++frames_;
            return false;
        }
        const double elapsed = now - start_;
        std::printf("measured %.2f s: %ld frames, %.1f frames a second, %.3f s of processor time, %.3f s a second\n",
                    elapsed, frames_, frames_ / elapsed, CpuSeconds() - cpuAtStart_,
                    (CpuSeconds() - cpuAtStart_) / elapsed);
        return true;
    }

private:
    static constexpr double kWarmUp = 3;
    double seconds_;
    double start_ = -1;
    double cpuAtStart_ = 0;
    long frames_ = 0;
};

[[noreturn]] void RunWindowed(const furrow::LaunchOptions& options) {
    engine::SdlPlatform::Options sdl;
    sdl.assetFolder = furrow::DesktopAssetFolder();
    sdl.dataDir = options.dataDir;
    engine::SdlPlatform platform(sdl);
    furrow::GameApp app(platform, options.seedGiven ? options.seed : furrow::GameApp::FreshSeed(), options.developer);
    engine::Engine& engine = app.engine();
    app.LoadFirstScene("MainMenu");
    engine.StartAudio();

    double last = platform.Seconds();
    bool quitRequested = false;
    std::optional<Measurement> measurement;
    if (options.measureSeconds > 0) measurement.emplace(options.measureSeconds);
    for (;;) {
        const double now = platform.Seconds();
        if (!engine.RunFrame(static_cast<float>(now - last))) break;
        last = now;
        engine.pacer.Drew(now);
        if (measurement && measurement->Frame(now)) break;
        if (options.exitAfterFirstFrame && !quitRequested) {
            platform.RequestQuit();
            ReportQuitRequest();
            quitRequested = true;
            continue;  // the quit is answered at once
        }
        // The thread sleeps until the next frame is due, so a lower frame rate costs less.
        std::this_thread::sleep_for(std::chrono::duration<double>(engine.pacer.WaitFrom(platform.Seconds())));
    }
    LeaveAtOnce();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = furrow::ParseLaunchOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "furrow: %s\n%s", error.c_str(), furrow::kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(furrow::kUsage, stdout);
        return 0;
    }
    try {
        if (options->headless) return furrow::RunHeadless(*options);
        RunWindowed(*options);
    } catch (const std::exception& e) {
        // A broken content file or a machine without video: say what, and stop.
        std::fprintf(stderr, "furrow: %s\n", e.what());
        return 1;
    }
}
