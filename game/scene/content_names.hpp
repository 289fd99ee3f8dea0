#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/content_entry.hpp"
#include "game/items/catalogue.hpp"

namespace furrow {

// The vocabularies more than one section of the content file checks against.
inline const TextList kContentSeasons{"Spring", "Summer", "Autumn", "Winter"};
// Cows and chickens each have this many slots, troughs and nests.
inline constexpr std::int32_t kAnimalSlots = 3;

// What a stored name may refer to: a record of one list, or the empty-slot marker.
struct NameRule {
    const char* what;  // "tool", "item", "plant"
    std::function<bool(const std::string&)> exists;
};

struct NameRules {
    NameRule tool, item, plant;
};

// The rules of names that refer to the records of `catalogue`, which must outlive them.
NameRules RulesFor(const Catalogue& catalogue);

// A list of `length` record names; "Kosong" is allowed where `mayBeEmpty`.
TextList Names(ContentEntry& entry, const std::string& key, std::size_t length, const NameRule& rule,
               bool mayBeEmpty = true);

// A list of record names of any length from `least` ("Kosong" names none); `tooShort`
// says why a shorter list cannot be played.
TextList NamesFrom(ContentEntry& entry, const std::string& key, std::size_t least, const NameRule& rule,
                   const std::string& tooShort);

std::string Name(ContentEntry& entry, const std::string& key, const NameRule& rule, bool mayBeEmpty);

// The records that checked names stand for, in order: `find` is Catalogue::FindItem or FindTool.
template <class Record>
std::vector<Record*> RecordsOf(const TextList& names, const Catalogue& catalogue,
                               Record* (Catalogue::*find)(const std::string&) const) {
    std::vector<Record*> records;
    for (const std::string& name : names) records.push_back((catalogue.*find)(name));
    return records;
}

}  // namespace furrow
