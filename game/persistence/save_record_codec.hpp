#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/persistence/save_data.hpp"

namespace furrow {

// The library name our files carry for the SaveData class; readers accept any.
inline constexpr const char* kSaveLibraryName = "Furrow";

// The record as the bytes of a save file, in the remoting binary format.
std::string EncodeSaveRecord(const SaveData& record);

// Reads a save file. A file that is not a SaveData record of the expected member kinds
// (any format fault, another root class, a member missing or of another type, an array
// shorter than what loading copies) gives no record and one line saying why and where.
struct SaveReadResult {
    std::optional<SaveData> record;
    std::string error;
};
SaveReadResult DecodeSaveRecord(std::string_view bytes);

// The same into a record that is there already: its strings and lists are reused, so a
// record read again allocates nothing. Returns the error, empty when read; after an
// error `into` holds parts of the file and is not a record to use.
std::string DecodeSaveRecord(std::string_view bytes, SaveData& into);

// What the reader would refuse in a record, found before it is written, naming the
// member: an array shorter than a save holds, a string or an array beyond the reader's
// limits, more objects than it takes. Empty when the record's file reads back.
std::string SaveRecordUnreadable(const SaveData& record);

// The two readers behind DecodeSaveRecord, which tests hold to each other: one pass
// over our own layout (the runtime's too), false when the bytes are laid out otherwise
// or faulty, and the reader of any layout, which also says what is wrong.
bool DecodeSaveRecordInOnePass(std::string_view bytes, SaveData& into);
std::string DecodeSaveRecordAnyLayout(std::string_view bytes, SaveData& into);

}  // namespace furrow
