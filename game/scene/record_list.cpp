/*
 * Supplies the checks behind ForEach: the list must be an array, a record gets a label for error
 * messages, and its name must be new to the list.
 */
#include "game/scene/record_list.hpp"

#include "game/items/mirror_entry.hpp"

namespace furrow {

// Only a reference to the file name and a pointer to the JSON list are kept, so both must outlive
// this object.
RecordList::RecordList(ContentEntry& root, const std::string& file, const std::string& key)
    : key_(root.Where().empty() ? key : root.Where() + "." + key), file_(file) {
    const nlohmann::json& list = root.Take(key);
    if (!list.is_array()) root.Fail(key, std::string("expected a list, found ") + list.type_name());
    list_ = &list;
}

std::string RecordList::Label(std::size_t index, const nlohmann::json& element) const {
    const auto name = element.is_object() ? element.find("name") : element.end();
    std::string where = key_ + "[" + std::to_string(index) + "]";
    if (element.is_object() && name != element.end() && name->is_string())
        where += " " + Quote(name->get<std::string>());
    return where;
}

std::string RecordList::RecordName(ContentEntry& entry, const std::string& where) {
    std::string name = entry.String("name");
    if (name == kKosong) entry.Fail("name", Quote(kKosong) + " marks an empty slot and cannot name a record");
    // A failed emplace keeps the earlier entry, so first->second is the label of the record that
    // took the name first.
    auto [first, fresh] = seen_.emplace(name, where);
    if (!fresh) entry.Fail("name", "the name is already taken by " + first->second);
    return name;
}

}  // namespace furrow
