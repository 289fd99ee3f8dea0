// The cost of one frame of the running farm, headless: everything but drawing.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/furrow/asset_folder.hpp"
#include "app/furrow/game_app.hpp"
#include "engine/platform/null/null_platform.hpp"

namespace {

void BM_MainGameFrameTick(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "furrow-bench-frame";
    std::filesystem::remove_all(dataDir);
    engine::NullPlatform platform(furrow::DesktopAssetFolder(), dataDir.string());
    furrow::GameApp app(platform, 7, false);
    app.LoadFirstScene("MainGame");
    for (int i = 0; i < 120; ++i) app.engine().RunFrame(1.0f / 60);  // past the start-up frames
    for (auto _ : state) app.engine().RunFrame(1.0f / 60);
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_MainGameFrameTick);

}  // namespace

BENCHMARK_MAIN();
