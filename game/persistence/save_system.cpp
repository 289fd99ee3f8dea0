#include "game/persistence/save_system.hpp"

#include <time.h>

#include <chrono>

#include "engine/engine.hpp"
#include "game/core/game_manager.hpp"
#include "game/persistence/progress_file.hpp"
#include "game/persistence/save_file_writer.hpp"
#include "game/persistence/save_record_codec.hpp"

namespace furrow {
namespace {

// "20261223-074512": when a copy was set aside, sortable and file-safe.
std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

std::string SaveSystem::SavePath(engine::FileSystem& files) { return files.DataFolder() + "/" + kFileName; }

void SaveSystem::SaveGame(GameManager& game) {
    // The hub and its mirrors are components of the running scene: they outlive the
    // frame's end, where the writer builds the record.
    if (auto* writer = game.GetComponent<SaveFileWriter>()) {
        writer->Queue([&game] { return SaveData(game); });
        return;
    }
    // A small scene without a writer: a failure is only logged.
    std::string ignored;
    WriteRecord(game.engine(), SaveData(game), ignored);
}

bool SaveSystem::WriteRecord(engine::Engine& engine, const SaveData& record, std::string& error) {
    engine::FileSystem& files = engine.platform.files();
    if (!files.WriteFileAtomic(SavePath(files), EncodeSaveRecord(record), error)) {
        engine.log.Log("Save failed, the last save is kept: " + error);
        return false;
    }
    engine.log.Log("Save Success!!");
    return true;
}

void SaveSystem::SaveNow() {
    GameManager* game = GameManager::Buat();
    if (!game) return;
    game->Saving();
    if (auto* writer = game->GetComponent<SaveFileWriter>()) writer->Flush();
}

bool SaveSystem::Import(engine::Engine& engine, const std::string& bytes, std::string& error) {
    const SaveReadResult read = DecodeSaveRecord(bytes);
    if (!read.record) {
        error = "it is not a save Furrow can read (" + read.error + ")";
        return false;
    }
    SaveNow();  // what is set aside is the game as it stands, not its last save
    engine::FileSystem& files = engine.platform.files();
    const std::string path = SavePath(files);
    const std::string aside = AsideName(files, path, "before-import");
    const bool setAside = files.Exists(path);
    if (setAside && !files.Rename(path, aside, error)) return false;
    if (!files.WriteFileAtomic(path, bytes, error)) {
        // The game in play stays the save: its copy goes back where it was.
        std::string ignored;
        if (setAside) files.Rename(aside, path, ignored);
        return false;
    }
    // The imported farm's progress begins empty; the farm set aside takes its own along.
    if (setAside) ProgressFile::SetAside(files, engine.log, aside.substr(path.size()));
    ProgressFile::StartAfresh(files, engine.log);
    // The running game must not write over the import before the next launch plays it.
    if (GameManager* game = GameManager::Buat()) game->saving = false;
    engine.log.Log("Save imported");
    return true;
}

std::optional<SaveData> SaveSystem::LoadGame() {
    GameManager& game = *GameManager::Buat();
    engine::Engine& engine = game.engine();
    engine::FileSystem& files = engine.platform.files();
    const std::string path = SavePath(files);
    if (!files.Exists(path)) {
        engine.log.Log("Save file not found in " + path);
        game.tutorial = true;
        // A new farm: whatever progress a save deleted by hand left behind is not its own.
        if (game.saving) ProgressFile::StartAfresh(files, engine.log);
        return std::nullopt;
    }
    game.tutorial = false;
    std::string readError;
    const auto bytes = files.ReadRegularFile(path, readError);
    SaveReadResult read = bytes ? DecodeSaveRecord(*bytes) : SaveReadResult{std::nullopt, readError};
    if (read.record) return std::move(read.record);
    SetAside(engine, path, read.error);
    // Nothing of the file is restored: this is a new game, with its tutorial.
    game.tutorial = true;
    return std::nullopt;
}

void SaveSystem::SetAside(engine::Engine& engine, const std::string& path, const std::string& why) {
    engine::FileSystem& files = engine.platform.files();
    const std::string kept = AsideName(files, path, "unreadable");
    GameManager& game = *GameManager::Buat();
    std::string error;
    std::string message;
    if (files.Rename(path, kept, error)) {
        engine.log.Log("Unreadable save (" + why + ") moved to " + kept);
        // The farm's progress goes with it, and the new game's begins empty.
        ProgressFile::SetAside(files, engine.log, kept.substr(path.size()));
        ProgressFile::StartAfresh(files, engine.log);
        message = "Your save could not be read. A copy is kept at " + kept + "; a new game begins.";
    } else {
        // The unreadable file must not be overwritten by the next save.
        game.saving = false;
        engine.log.Log("Unreadable save (" + why + ") could not be moved aside: " + error);
        message = "Your save at " + path + " could not be read, and the game will not save over it.";
    }
    game.OnSaveMessage.Invoke(message);
}

std::string SaveSystem::AsideName(engine::FileSystem& files, const std::string& path, const char* reason) {
    const std::string base = path + "." + reason + "-" + Timestamp();
    std::string name = base;
    for (int n = 2; files.Exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace furrow
