// save_loop DATA_DIR: rewrites DATA_DIR/save.sav through the game's own save path as fast
// as it can, forever, for a test that kills it at random moments. It continues the
// record it finds there (which must exist and be readable), raising `money` by one per
// write, so every file a kill leaves behind must hold one of the records written, and
// the counter only ever rises across runs. It prints nothing; exit 1 means the starting
// record was missing or unreadable, exit 2 that a write failed.
#include <string>

#include "engine/platform/disk_file_system.hpp"
#include "game/persistence/save_record_codec.hpp"
#include "game/persistence/save_system.hpp"

int main(int argc, char** argv) {
    if (argc != 2) return 1;
    engine::DiskFileSystem files("", argv[1]);
    const std::string path = furrow::SaveSystem::SavePath(files);
    const auto bytes = files.ReadFile(path);
    if (!bytes) return 1;
    furrow::SaveReadResult read = furrow::DecodeSaveRecord(*bytes);
    if (!read.record) return 1;
    furrow::SaveData& record = *read.record;
    for (std::string error;;) {
        ++record.money;
        if (!files.WriteFileAtomic(path, furrow::EncodeSaveRecord(record), error)) return 2;
    }
}
