#include "game/persistence/save_file_writer.hpp"

#include "engine/scene.hpp"
#include "game/persistence/save_system.hpp"

namespace furrow {

void SaveFileWriter::Queue(SaveData record) {
    if (!pending_) scene().RunAtEndOfFrame(lifetime(), [this] { Flush(); });
    pending_ = std::move(record);
}

void SaveFileWriter::Flush() {
    if (!pending_) return;
    SaveData record = std::move(*pending_);
    pending_.reset();
    SaveSystem::WriteRecord(engine(), record);
}

void SaveFileWriter::OnDestroy() { Flush(); }

}  // namespace furrow
