#pragma once

#include <nlohmann/json.hpp>

#include "game/persistence/save_data.hpp"

namespace furrow {

// The record as one JSON object keyed by member name, in file order: strings or null,
// numbers, booleans and arrays. An optional member is left out when the record has none.
nlohmann::ordered_json SaveRecordToJson(const SaveData& record);

// The reverse; every member but the optional ones is required, of its own kind, and the record
// must be one the reader reads back (SaveRecordUnreadable); a float must be within a
// float's range. A fault throws std::runtime_error naming the member.
SaveData SaveRecordFromJson(const nlohmann::json& json);

}  // namespace furrow
