#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/persistence/save_data.hpp"
#include "nrbf/class_layout.hpp"

namespace furrow {

// One member of the save record: its name in the file, where it lives in SaveData, and
// for arrays the fewest entries a readable file must hold (what loading copies).
struct SaveMember {
    using Field = std::variant<std::optional<std::string> SaveData::*, std::int32_t SaveData::*, float SaveData::*,
                               bool SaveData::*, std::vector<bool> SaveData::*, std::vector<std::int32_t> SaveData::*,
                               std::vector<std::optional<std::string>> SaveData::*>;
    const char* name;
    Field field;
    std::size_t minEntries = 0;
    bool optional = false;  // added after the first files were written; older files lack it
};

// The members in file order: the 52 of every save, then `amPM`.
const std::array<SaveMember, 53>& SaveRecordLayout();

// The class name the file's root carries.
inline constexpr const char* kSaveClassName = "SaveData";

// The root's class record as files carry it: with every member (`withMarker`, what we
// write when the record has `amPM`), or with the 52 of every save (what older files and
// the runtime's carry). `amPM` is the only optional member, so these are the two.
const nrbf::ClassLayout& SaveClassLayout(bool withMarker);

}  // namespace furrow
