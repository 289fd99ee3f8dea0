#pragma once

#include <map>
#include <string>

#include "game/core/content_entry.hpp"

namespace furrow {

// Reads the records of one list ("items", "tools", "plants"). Each entry is labelled by
// its index and, once it can be read, its name; names must be unique within the list.
class RecordList {
public:
    RecordList(ContentEntry& root, const std::string& file, const std::string& key);

    // Calls `read(entry, name)` on every record, then refuses the fields it left unread.
    template <class ReadOne>
    void ForEach(ReadOne read) {
        for (std::size_t i = 0; i < list_->size(); ++i) {
            const nlohmann::json& element = (*list_)[i];
            const std::string where = Label(i, element);
            ContentEntry entry(file_, where, element);
            read(entry, RecordName(entry, where));
            entry.Done();
        }
    }

private:
    std::string Label(std::size_t index, const nlohmann::json& element) const;
    std::string RecordName(ContentEntry& entry, const std::string& where);

    std::string key_;
    const std::string& file_;
    const nlohmann::json* list_ = nullptr;
    std::map<std::string, std::string> seen_;
};

}  // namespace furrow
