#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace furrow {

struct Plant;

// Restoring a slot from its saved name: every record is compared, the last one named
// alike wins, and a name that matches nothing (such as "Kosong") leaves `current` as it
// was. Usage: `slot = RestoreSlot(db.tools, savedName, slot);`
template <class Record>
Record* RestoreSlot(const std::vector<Record*>& records, const std::string& name,
                    std::type_identity_t<Record>* current) {
    for (Record* record : records) {
        if (record->name == name) current = record;
    }
    return current;
}

// The same for a slot that carries a count kept in the record (`&Tools::seedStock`,
// `&Item::Stock`): every record named alike takes the saved count.
template <class Record>
Record* RestoreSlot(const std::vector<Record*>& records, const std::string& name, std::type_identity_t<Record>* current,
                    std::int32_t Record::*count, std::int32_t savedCount) {
    for (Record* record : records) {
        if (record->name != name) continue;
        record->*count = savedCount;
        current = record;
    }
    return current;
}

// The plant a seed bag of this name sows: the first one named alike, or null.
const Plant* FindPlant(const std::vector<Plant*>& plants, const std::string& name);

}  // namespace furrow
