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

}  // namespace furrow
