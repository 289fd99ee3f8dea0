/*
 * Gathers the saves of a frame into one write and reports when saving stops or resumes. Queue
 * keeps the newest builder, and a save queued while held waits for the last Release. Flush and
 * Update both watch the store's fault and pass the outcome to Report, which speaks only when it
 * changes.
 */
#include "game/persistence/save_file_writer.hpp"

#include <utility>

#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "game/core/game_manager.hpp"
#include "game/persistence/save_system.hpp"

namespace furrow {

void SaveFileWriter::Queue(std::function<SaveData()> build) {
    // Only the first save due arranges a flush; later ones just replace the builder.
    if (!build_ && holds_ == 0) FlushAtEndOfFrame();
    build_ = std::move(build);
}

void SaveFileWriter::Release() {
    if (holds_ == 0) return;
    if (--holds_ == 0 && build_) FlushAtEndOfFrame();
}

void SaveFileWriter::FlushAtEndOfFrame() {
    scene().RunAtEndOfFrame(lifetime(), [this] { Flush(); });
}

void SaveFileWriter::Flush() {
    // An earlier Flush in the same frame leaves nothing for the arranged one.
    if (!build_) return;
    std::string error;
    bool failed = WriteFailed(error);
    // On the folder, but not yet kept: the store behind it is failing.
    storeFault_ = engine().platform.files().StoreFault();
    if (!failed && !storeFault_.empty()) {
        failed = true;
        error = storeFault_;
    }
    Report(failed, error);
}

void SaveFileWriter::Update() {
    std::string fault = engine().platform.files().StoreFault();
    if (fault == storeFault_) return;
    storeFault_ = std::move(fault);
    Report(!storeFault_.empty(), storeFault_);
}

void SaveFileWriter::Report(bool failed, const std::string& error) {
    if (failed == failing_) return;
    failing_ = failed;
    TellThePlayer(failed ? "Your game could not be saved: " + error + ". Your last save is kept." : kSavingAgain);
}

bool SaveFileWriter::WriteFailed(std::string& error) {
    if (!build_) return false;
    // Empties build_ before building, so a failed write is not left due; the next Queue arranges
    // another.
    const SaveData record = std::exchange(build_, nullptr)();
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
