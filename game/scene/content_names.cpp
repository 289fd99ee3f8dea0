/*
 * Checks that names in the content file refer to catalogue records, and fails on the entry, giving
 * the key and the bad name, when one does not.
 */
#include "game/scene/content_names.hpp"

#include "game/items/catalogue_lookup.hpp"
#include "game/items/mirror_entry.hpp"

namespace furrow {
namespace {

bool Allowed(const std::string& name, const NameRule& rule, bool mayBeEmpty) {
    // The empty-slot marker is decided by mayBeEmpty alone; the rule is not asked about it.
    return name == kKosong ? mayBeEmpty : rule.exists(name);
}

}  // namespace

NameRules RulesFor(const Catalogue& catalogue) {
    return {{"tool", [&](const std::string& n) { return catalogue.FindTool(n) != nullptr; }},
            {"item", [&](const std::string& n) { return catalogue.FindItem(n) != nullptr; }},
            {"plant", [&](const std::string& n) { return FindPlant(catalogue.plants(), n) != nullptr; }}};
}

TextList Names(ContentEntry& entry, const std::string& key, std::size_t length, const NameRule& rule, bool mayBeEmpty) {
    TextList names = entry.Strings(key, length);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!Allowed(names[i], rule, mayBeEmpty)) entry.FailAt(key, i, Quote(names[i]) + " names no " + rule.what);
    }
    return names;
}

TextList NamesFrom(ContentEntry& entry, const std::string& key, std::size_t least, const NameRule& rule,
                   const std::string& tooShort) {
    const std::size_t length = entry.Length(key);
    // A value that is not a list goes on to Names instead, so a wrong type is not reported as a
    // list that is too short.
    if (length < least && entry.IsList(key)) entry.Fail(key, tooShort);
    // The length just measured is passed back as the required one, so a list of any size from
    // least upwards fits.
    return Names(entry, key, length, rule, false);
}

std::string Name(ContentEntry& entry, const std::string& key, const NameRule& rule, bool mayBeEmpty) {
    std::string name = entry.String(key);
    if (!Allowed(name, rule, mayBeEmpty)) entry.Fail(key, Quote(name) + " names no " + rule.what);
    return name;
}

}  // namespace furrow
