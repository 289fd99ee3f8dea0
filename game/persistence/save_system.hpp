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
    // Writes the running game at once, clock included, rather than at the end of the
    // frame: the page is being hidden or closed and may not see another frame. Nothing
    // happens outside the game scene.
    static void SaveNow();
    // Takes a save file the player brought in: unless its bytes read as a save at launch
    // would and can be written, nothing changes and false comes back with `error` saying
    // why; otherwise the
    // running game is written, set aside as "save.sav.before-import-<date>-<time>", and
    // the bytes, unchanged, become the save that the next launch plays; the running game
    // saves no more.
    static bool Import(engine::Engine& engine, const std::string& bytes, std::string& error);

    // Replaces the file whole and crash-safely; a failure keeps the old file, is logged,
    // and gives false with `error` saying why.
    static bool WriteRecord(engine::Engine& engine, const SaveData& record, std::string& error);
    static std::string SavePath(engine::FileSystem& files);

private:
    static void SetAside(engine::Engine& engine, const std::string& path, const std::string& why);
    // A free name beside `path` for a copy set aside for `reason` ("unreadable"), dated now.
    static std::string AsideName(engine::FileSystem& files, const std::string& path, const char* reason);
};

}  // namespace furrow
