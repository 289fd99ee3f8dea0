#pragma once

#include <optional>
#include <string>

#include "game/persistence/save_data.hpp"

namespace engine {
class Engine;
class FileSystem;
}  // namespace engine

namespace furrow {

class GameManager;

// Writes and reads "save.sav" in the platform's data folder.
class SaveSystem {
public:
    static constexpr const char* kFileName = "save.sav";

    // Records the running game, from the hub and the mirrors it holds. The file is
    // written at the end of the frame (through the scene's SaveFileWriter), so many saves
    // in one frame cost one write.
    static void SaveGame(GameManager& game);
    // The saved record, or none: none with `tutorial` set when there is no file (a first
    // start), and none with the file moved aside and the player told (through
    // `OnSaveMessage`) when it cannot be read.
    static std::optional<SaveData> LoadGame();

    // Replaces the file whole and crash-safely; a failure keeps the old file, is logged,
    // and gives false with `error` saying why.
    static bool WriteRecord(engine::Engine& engine, const SaveData& record, std::string& error);
    static std::string SavePath(engine::FileSystem& files);

private:
    static void SetAside(engine::Engine& engine, const std::string& path, const std::string& why);
};

}  // namespace furrow
