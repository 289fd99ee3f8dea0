#pragma once

#include <cstddef>
#include <string>

#include "game/persistence/player_settings.hpp"

namespace engine {
class DebugLog;
class FileSystem;
}  // namespace engine

namespace furrow {

// Reads and writes "settings.json" in the platform's data folder. Reading is lenient:
// settings are never a reason not to start, so a missing or unreadable file gives the
// defaults, a bad value gives that value's default, and the file is written afresh.
class SettingsFile {
public:
    static constexpr const char* kFileName = "settings.json";
    // Far above what the settings take (a few hundred bytes); a larger file is not read.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    struct Parsed {
        PlayerSettings settings;
        std::string fault;  // empty when the text held exactly what was read
    };
    // What the file does not say, or says wrongly, is taken from `defaults`.
    static Parsed Parse(const std::string& jsonText, const PlayerSettings& defaults = {});
    static std::string Encode(const PlayerSettings& settings);

    // The settings of this machine; a file that was missing or faulty is rewritten.
    // `defaults` are this machine's (reduced motion where the browser asks for it).
    static PlayerSettings Load(engine::FileSystem& files, engine::DebugLog& log, const PlayerSettings& defaults = {});
    // Replaces the file whole; a failure is logged and the game plays on.
    static void Save(engine::FileSystem& files, engine::DebugLog& log, const PlayerSettings& settings);
    static std::string Path(engine::FileSystem& files);
};

}  // namespace furrow
