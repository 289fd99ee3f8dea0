#include "game/core/content_json.hpp"

#include <algorithm>
#include <set>
#include <vector>

#include "game/core/content_entry.hpp"

namespace furrow {
namespace {

using Json = nlohmann::json;

// Where in the file the parser is, kept from its events: the key or the index of the
// value being read in each open object or list, so that a fault the parser meets can
// be named as the readers name theirs ("items[3]", field "price").
class ParsePlace {
public:
    void Opened(bool list) { open_.push_back({list, 0, {}, {}}); }
    void Closed() {
        open_.pop_back();
        ValueDone();
    }
    // Returns false when the object already has this key.
    bool Key(const std::string& key) {
        Level& object = open_.back();
        object.key = key;
        return object.keys.insert(key).second;
    }
    void ValueDone() {
        if (!open_.empty() && open_.back().list) ++open_.back().index;
    }

    // The entry: everything down to the innermost object's key ("items[3]", "newGame.bag").
    std::string Entry() const {
        std::string entry;
        for (std::size_t i = 0; i < FieldLevel(); ++i) Append(entry, open_[i]);
        return entry;
    }
    // The field within it, as the readers label one: "\"price\"", "\"items\"[2]"; empty
    // outside any object.
    std::string Field() const {
        const std::size_t at = FieldLevel();
        if (at == open_.size()) return {};
        std::string field = Quote(open_[at].key);
        for (std::size_t i = at + 1; i < open_.size(); ++i) Append(field, open_[i]);
        return field;
    }

private:
    struct Level {
        bool list;
        std::size_t index;           // a list's entry being read
        std::string key;             // an object's key being read
        std::set<std::string> keys;  // an object's keys so far
    };

    static void Append(std::string& path, const Level& level) {
        if (level.list) path += "[" + std::to_string(level.index) + "]";
        else path += (path.empty() ? "" : ".") + level.key;
    }
    // The innermost object that is reading a key's value, or open_.size() for none.
    std::size_t FieldLevel() const {
        for (std::size_t i = open_.size(); i-- > 0;) {
            if (!open_[i].list && !open_[i].key.empty()) return i;
        }
        return open_.size();
    }

    std::vector<Level> open_;
};

// Follows the parse. The parser keeps the last of two equal keys silently; a copied
// entry whose field was meant to be renamed must not lose a value without a word.
class PlaceTracker {
public:
    PlaceTracker(const std::string& fileName, ParsePlace& place) : fileName_(fileName), place_(place) {}

    bool operator()(int, Json::parse_event_t event, const Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                place_.Opened(false);
                break;
            case Json::parse_event_t::array_start:
                place_.Opened(true);
                break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                place_.Closed();
                break;
            case Json::parse_event_t::value:
                place_.ValueDone();
                break;
            case Json::parse_event_t::key:
                if (!place_.Key(parsed.get<std::string>())) {
                    const std::string entry = place_.Entry();
                    throw ContentError(fileName_ + ": " + (entry.empty() ? "" : entry + ": ") + "field " +
                                       place_.Field() + " appears twice in one object");
                }
                break;
        }
        return true;
    }

private:
    const std::string& fileName_;
    ParsePlace& place_;
};

// "file: entry: field "x": " as the readers begin a fault, for the place the parse stopped.
std::string PlacePrefix(const std::string& fileName, const ParsePlace& place) {
    const std::string entry = place.Entry();
    const std::string field = place.Field();
    return fileName + ": " + (entry.empty() ? "" : entry + ": ") + (field.empty() ? "" : "field " + field + ": ");
}

// One character for a message: itself when printable, else its code.
std::string Shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) return std::string("'") + c + "'";
    constexpr char kHex[] = "0123456789ABCDEF";
    return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 0xF];
}

// "line 3, column 7: unexpected ','", from the byte the parser stopped after.
std::string SyntaxFault(const std::string& text, const Json::parse_error& error) {
    const std::size_t end = std::min<std::size_t>(error.byte, text.size());
    const std::size_t lineStart = end == 0 ? std::string::npos : text.rfind('\n', end - 1);
    const auto line = 1 + std::count(text.begin(), text.begin() + std::ptrdiff_t(end), '\n');
    const std::size_t column = lineStart == std::string::npos ? end : end - lineStart - 1;
    const bool atEnd = error.byte == 0 || error.byte > text.size();
    const std::string found = atEnd ? "the text ends too early" : "unexpected " + Shown(text[error.byte - 1]);
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + found;
}

// The number text the parser could not hold, out of its message ("... parsing '1e999'").
std::string NumberText(const Json::out_of_range& error) {
    const std::string message = error.what();
    const std::size_t open = message.find('\'');
    const std::size_t close = message.rfind('\'');
    if (open == std::string::npos || close <= open) return "a number";
    return message.substr(open + 1, close - open - 1);
}

}  // namespace

Json ParseContentJson(const std::string& text, const std::string& fileName) {
    ParsePlace place;
    try {
        return Json::parse(text, PlaceTracker(fileName, place));
    } catch (const Json::parse_error& error) {
        const std::string entry = place.Entry();
        const std::string field = place.Field();
        const std::string in =
            entry + (!entry.empty() && !field.empty() ? ", " : "") + (field.empty() ? "" : "field " + field);
        throw ContentError(fileName + ": JSON syntax error at " + SyntaxFault(text, error) +
                           (in.empty() ? "" : " (in " + in + ")"));
    } catch (const Json::out_of_range& error) {
        // The only range fault of parsing: a number beyond what a double holds.
        throw ContentError(PlacePrefix(fileName, place) + NumberText(error) + " is too large a number");
    }
}

}  // namespace furrow
