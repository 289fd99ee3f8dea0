#include "game/persistence/save_file_writer.hpp"

#include "engine/scene.hpp"
#include "game/core/game_manager.hpp"
#include "game/persistence/save_system.hpp"

namespace furrow {

void SaveFileWriter::Queue(SaveData record) {
    if (!pending_) scene().RunAtEndOfFrame(lifetime(), [this] { Flush(); });
    pending_ = std::move(record);
}

void SaveFileWriter::Flush() {
    if (!pending_) return;
    std::string error;
    const bool failed = WriteFailed(error);
    if (failed == failing_) return;
    failing_ = failed;
    TellThePlayer(failed ? "Your game could not be saved: " + error + ". Your last save is kept." : kSavingAgain);
}

bool SaveFileWriter::WriteFailed(std::string& error) {
    if (!pending_) return false;
    SaveData record = std::move(*pending_);
    pending_.reset();
    return !SaveSystem::WriteRecord(engine(), record, error);
}

void SaveFileWriter::TellThePlayer(const std::string& message) {
    if (GameManager* game = GameManager::Buat()) game->OnSaveMessage.Invoke(message);
}

void SaveFileWriter::OnDestroy() {
    std::string ignored;
    WriteFailed(ignored);
}

}  // namespace furrow
