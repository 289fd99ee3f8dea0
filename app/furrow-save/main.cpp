// furrow-save: reads, writes and checks Furrow save files.
//   furrow-save to-json FILE          print the record as one JSON object
//   furrow-save from-json IN.json OUT  write a save file from such an object
//   furrow-save check FILE            exit 0 when the file is a readable save
// An unreadable file gives exit 1 and one line on stderr naming the offset and the fault.
#include <cstdio>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/disk_file_system.hpp"
#include "game/core/content_error.hpp"
#include "game/core/content_json.hpp"
#include "game/persistence/save_record_codec.hpp"
#include "game/persistence/save_record_json.hpp"

namespace {

constexpr const char* kUsage =
    "usage: furrow-save to-json FILE\n"
    "       furrow-save from-json IN.json OUT.sav\n"
    "       furrow-save check FILE\n";

// The message quotes names read from the file: any byte outside printable ASCII (a
// newline, a terminal escape) is shown as \xHH, so the message stays one line of text.
std::string Printable(const std::string& text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string line;
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f) line += static_cast<char>(c);
        else line += {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
    }
    return line;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "furrow-save: %s\n", Printable(message).c_str());
    return 1;
}

std::optional<furrow::SaveData> ReadSave(engine::FileSystem& files, const std::string& path, std::string& error) {
    const auto bytes = files.ReadRegularFile(path, error);
    if (!bytes) return std::nullopt;
    furrow::SaveReadResult read = furrow::DecodeSaveRecord(*bytes);
    if (!read.record) error = path + ": " + read.error;
    return std::move(read.record);
}

int ToJson(engine::FileSystem& files, const std::string& path) {
    std::string error;
    const auto record = ReadSave(files, path, error);
    if (!record) return Fail(error);
    std::printf("%s\n", furrow::SaveRecordToJson(*record).dump(2).c_str());
    return 0;
}

int FromJson(engine::FileSystem& files, const std::string& in, const std::string& out) {
    const auto text = files.ReadFile(in);
    if (!text) return Fail(in + ": cannot read the file");
    furrow::SaveData record;
    try {
        // Parsed as the game's own JSON files are: a repeated member or a number too
        // large to hold is refused, naming it, rather than one value silently winning.
        record = furrow::SaveRecordFromJson(furrow::ParseContentJson(*text, in));
    } catch (const furrow::ContentError& e) {
        return Fail(e.what());
    } catch (const std::exception& e) {
        return Fail(in + ": " + e.what());
    }
    const std::string bytes = furrow::EncodeSaveRecord(record);
    // Whatever else the reader would refuse is not written either.
    if (const furrow::SaveReadResult back = furrow::DecodeSaveRecord(bytes); !back.record)
        return Fail(in + ": the save would not read back: " + back.error);
    std::string error;
    if (!files.WriteFileAtomic(out, bytes, error)) return Fail(error);
    return 0;
}

int Check(engine::FileSystem& files, const std::string& path) {
    std::string error;
    return ReadSave(files, path, error) ? 0 : Fail(error);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    engine::DiskFileSystem files("", "");
    if (command == "to-json" && argc == 3) return ToJson(files, argv[2]);
    if (command == "from-json" && argc == 4) return FromJson(files, argv[2], argv[3]);
    if (command == "check" && argc == 3) return Check(files, argv[2]);
    std::fputs(kUsage, stderr);
    return 2;
}
