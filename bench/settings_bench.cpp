// Reading the settings file, which the game does before its first frame: the cost of the
// first-visit list, which grows by a name per place explained, up to what the file's
// size bound lets through. It should grow with the list's length, not its square.
#include <benchmark/benchmark.h>

#include <string>

#include "game/persistence/player_settings.hpp"
#include "game/persistence/settings_file.hpp"

namespace {

void BM_SettingsParseSeenPlaces(benchmark::State& state) {
    furrow::PlayerSettings settings;
    for (std::int64_t i = 0; i < state.range(0); ++i) settings.firstVisitsSeen.push_back("Place " + std::to_string(i));
    const std::string text = furrow::SettingsFile::Encode(settings);
    for (auto _ : state) benchmark::DoNotOptimize(furrow::SettingsFile::Parse(text));
    state.SetComplexityN(state.range(0));
    state.counters["fileBytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SettingsParseSeenPlaces)->RangeMultiplier(4)->Range(16, 4096)->Complexity();

}  // namespace
