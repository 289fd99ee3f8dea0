// The cost of a save: encoding and decoding the record, and the whole save of a running
// game (build the record from the hub and mirrors, encode, write, fsync, rename). The
// game saves after nearly every tap, so this runs on the main thread many times a day.
// scripts/bench.sh sets these beside the .NET runtime's BinaryFormatter on the same
// records: our own (bench/save_record.json, as the game writes it) and the same farm as
// the runtime writes it (bench/peer_record.sav, every string its own object, by
// `SavePeer.exe rewrite`), which is how a save from another writer comes to us.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <new>

#include <nlohmann/json.hpp>

#include "app/furrow/asset_folder.hpp"
#include "app/furrow/game_app.hpp"
#include "engine/platform/disk_file_system.hpp"
#include "engine/platform/null/null_platform.hpp"
#include "game/core/game_manager.hpp"
#include "game/persistence/save_data.hpp"
#include "game/persistence/save_record_codec.hpp"
#include "game/persistence/save_record_json.hpp"
#include "game/persistence/save_system.hpp"
#include "nrbf/nrbf.hpp"

namespace {

// Heap traffic of this process, counted by the replaced operator new below so that the
// decode benchmark can report what it allocates per byte of file.
struct HeapCounter {
    std::size_t allocations = 0;
    std::size_t bytes = 0;
};
HeapCounter heap;

void* CountedAllocate(std::size_t size) {
    ++heap.allocations;
    heap.bytes += size;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

// The file of each record the codec is measured on, and the record it holds.
struct BenchFile {
    std::string bytes;
    furrow::SaveData record;
};

// A late first-season record: a full bag, every block planted, the boxes part full.
const BenchFile& OwnFile() {
    static const BenchFile file = [] {
        engine::DiskFileSystem files(FURROW_BENCH_DIR, "");
        const auto text = files.ReadAsset("save_record.json");
        if (!text) throw std::runtime_error("cannot read " FURROW_BENCH_DIR "/save_record.json");
        furrow::SaveData record = furrow::SaveRecordFromJson(nlohmann::json::parse(*text));
        return BenchFile{furrow::EncodeSaveRecord(record), std::move(record)};
    }();
    return file;
}

// The same farm as the runtime writes it.
const BenchFile& PeerFile() {
    static const BenchFile file = [] {
        engine::DiskFileSystem files(FURROW_BENCH_DIR, "");
        const auto bytes = files.ReadAsset("peer_record.sav");
        if (!bytes) throw std::runtime_error("cannot read " FURROW_BENCH_DIR "/peer_record.sav");
        furrow::SaveReadResult read = furrow::DecodeSaveRecord(*bytes);
        if (!read.record) throw std::runtime_error("bench/peer_record.sav: " + read.error);
        return BenchFile{*bytes, std::move(*read.record)};
    }();
    return file;
}

// The report sets the fastest of the repetitions beside the runtime's fastest batch, so
// that a busy moment of the machine does not decide on either side.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

void BM_SaveRecordEncode(benchmark::State& state, const BenchFile& (*file)()) {
    const furrow::SaveData& record = file().record;
    std::size_t size = 0;
    for (auto _ : state) {
        std::string bytes = furrow::EncodeSaveRecord(record);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["fileBytes"] = static_cast<double>(size);
}
BENCHMARK_CAPTURE(BM_SaveRecordEncode, own, OwnFile)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_SaveRecordEncode, peer, PeerFile)->ComputeStatistics("min", Fastest);

// Counts what a decode allocates per byte of file into the benchmark's counters.
void CountAllocations(benchmark::State& state, const HeapCounter& used, std::size_t fileBytes) {
    const auto decodes = static_cast<double>(state.iterations());
    state.counters["fileBytes"] = static_cast<double>(fileBytes);
    state.counters["allocsPerDecode"] = static_cast<double>(used.allocations) / decodes;
    state.counters["allocBytesPerFileByte"] =
        static_cast<double>(used.bytes) / decodes / static_cast<double>(fileBytes);
}

// Loading into the record that holds the last load, as a record that is read again
// is: its strings and lists are reused.
void BM_SaveRecordDecode(benchmark::State& state, const BenchFile& (*file)()) {
    const std::string& bytes = file().bytes;
    furrow::SaveData record;
    if (!furrow::DecodeSaveRecord(bytes, record).empty()) {
        state.SkipWithError("the record does not decode");
        return;
    }
    heap = {};
    for (auto _ : state) {
        benchmark::DoNotOptimize(furrow::DecodeSaveRecord(bytes, record).empty());
        benchmark::DoNotOptimize(record.money);
    }
    CountAllocations(state, heap, bytes.size());
}
BENCHMARK_CAPTURE(BM_SaveRecordDecode, own, OwnFile)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_SaveRecordDecode, peer, PeerFile)->ComputeStatistics("min", Fastest);

// Loading into a new record each time, as the game's one load at start does.
void BM_SaveRecordDecodeFresh(benchmark::State& state, const BenchFile& (*file)()) {
    const std::string& bytes = file().bytes;
    if (!furrow::DecodeSaveRecord(bytes).record) {
        state.SkipWithError("the record does not decode");
        return;
    }
    heap = {};
    for (auto _ : state) {
        furrow::SaveReadResult read = furrow::DecodeSaveRecord(bytes);
        benchmark::DoNotOptimize(read.record->money);
    }
    CountAllocations(state, heap, bytes.size());
}
BENCHMARK_CAPTURE(BM_SaveRecordDecodeFresh, own, OwnFile)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_SaveRecordDecodeFresh, peer, PeerFile)->ComputeStatistics("min", Fastest);

// The generic graph reader and writer on the same record: the tree that the save tool,
// the fuzzer and the tests use, built on the same flat reading and record writing.
void BM_SaveGraphDecode(benchmark::State& state) {
    const std::string& bytes = OwnFile().bytes;
    for (auto _ : state) {
        nrbf::Result<nrbf::Value> tree = nrbf::Decode(bytes);
        benchmark::DoNotOptimize(tree.has_value());
    }
}
BENCHMARK(BM_SaveGraphDecode);

void BM_SaveGraphEncode(benchmark::State& state) {
    const nrbf::Result<nrbf::Value> tree = nrbf::Decode(OwnFile().bytes);
    const nrbf::ClassInstance* root = tree ? tree->As<nrbf::ClassInstance>() : nullptr;
    if (!root) {
        state.SkipWithError("the full record does not decode as a graph");
        return;
    }
    for (auto _ : state) {
        nrbf::Result<std::string> bytes = nrbf::Encode(*root, furrow::kSaveLibraryName);
        benchmark::DoNotOptimize(bytes.has_value());
    }
}
BENCHMARK(BM_SaveGraphEncode);

// What `Saving` costs in play, on disk, with the real scene's hub and mirrors.
void BM_SaveGameToDisk(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "furrow-bench-save";
    std::filesystem::remove_all(dataDir);
    engine::NullPlatform platform(furrow::DesktopAssetFolder(), dataDir.string());
    furrow::GameApp app(platform, 7, false);
    app.LoadFirstScene("MainGame");
    for (int i = 0; i < 10; ++i) app.engine().RunFrame(1.0f / 60);
    const furrow::GameManager& game = *furrow::GameManager::Buat();
    std::string error;
    for (auto _ : state) {
        const bool saved = furrow::SaveSystem::WriteRecord(app.engine(), furrow::SaveData(game), error);
        if (!saved) state.SkipWithError(("the save could not be written: " + error).c_str());
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_SaveGameToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace

// Replacing the global allocation functions is what makes the counting above see every
// allocation the decoder makes, through std::string, std::vector and the rest alike.
void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
