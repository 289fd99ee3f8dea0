#pragma once

#include <cstddef>
#include <string>

#include "game/persistence/player_progress.hpp"

namespace engine {
class DebugLog;
class FileSystem;
}  // namespace engine

namespace furrow {

// Reads and writes "progress.json" in the platform's data folder. Reading is lenient:
// progress is never a reason not to play, so a missing or unreadable file gives a farm
// whose progress begins now, and a bad field keeps its empty value; the save is never
// touched. The file follows its farm: a new game starts it afresh, and a save set aside
// takes it aside with the same suffix.
class ProgressFile {
public:
    static constexpr const char* kFileName = "progress.json";
    // Far more than any farm's progress takes; a larger file is as broken as no JSON.
    static constexpr std::size_t kMaxBytes = 256 * 1024;

    struct Parsed {
        PlayerProgress progress;
        std::string fault;  // empty when the text held exactly what was read
    };
    static Parsed Parse(const std::string& jsonText);
    static std::string Encode(const PlayerProgress& progress);

    // The progress of the farm being played; a missing or broken file gives an empty one.
    static PlayerProgress Load(engine::FileSystem& files, engine::DebugLog& log);
    // Replaces the file whole and crash-safely; a failure is logged and the game plays on.
    static void Save(engine::FileSystem& files, engine::DebugLog& log, const PlayerProgress& progress);
    // A new farm (a new game, an imported save): its progress begins empty, now.
    static void StartAfresh(engine::FileSystem& files, engine::DebugLog& log);
    // Moves the file, when there is one, to its path followed by `suffix`
    // (".unreadable-20261223-074512"), beside the save set aside with it.
    static void SetAside(engine::FileSystem& files, engine::DebugLog& log, const std::string& suffix);
    static std::string Path(engine::FileSystem& files);
    // Empty progress with a new farm seed.
    static PlayerProgress Empty();
};

}  // namespace furrow
