/*
 * Parses content text into JSON and turns faults into ContentErrors that name the file. A callback
 * tracks the keys of each open object during parsing, so a repeated key stops the parse at once.
 * Syntax errors are caught afterwards and their byte offset is turned into a line and column.
 */
#include "game/core/content_json.hpp"

#include <algorithm>
#include <set>
#include <vector>

#include "game/core/content_entry.hpp"

namespace furrow {
namespace {

using Json = nlohmann::json;

// "line 3, column 7 (byte 41): <what the parser saw>"
std::string SyntaxFault(const std::string& text, const Json::parse_error& error) {
    const std::size_t end = std::min<std::size_t>(error.byte, text.size());
    const std::size_t lineStart = end == 0 ? std::string::npos : text.rfind('\n', end - 1);
    const auto line = 1 + std::count(text.begin(), text.begin() + std::ptrdiff_t(end), '\n');
    const std::size_t column = lineStart == std::string::npos ? end : end - lineStart - 1;
    std::string detail = error.what();
    const std::size_t columnAt = detail.find("column ");
    // Searching from "column " skips the library's own position prefix; without a match the whole
    // message stays.
    const std::size_t colon = detail.find(": ", columnAt == std::string::npos ? 0 : columnAt);
    if (colon != std::string::npos) detail = detail.substr(colon + 2);
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (byte " +
           std::to_string(error.byte) + "): " + detail;
}

// The parser keeps the last of two equal keys silently; a copied entry whose field was
// meant to be renamed must not lose a value without a word.
class RepeatedKeyGuard {
public:
    explicit RepeatedKeyGuard(const std::string& fileName) : fileName_(fileName) {}

    bool operator()(int, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::object_start) open_.emplace_back();
        if (event == Json::parse_event_t::object_end) open_.pop_back();
        // Only the innermost object's set is checked, so {"a":{"a":1}} passes while {"a":1,"a":2}
        // throws.
        if (event == Json::parse_event_t::key && !open_.back().insert(parsed.get<std::string>()).second) {
            throw ContentError(fileName_ + ": field " + Quote(parsed.get<std::string>()) +
                               " appears twice in one object");
        }
        // Returning false would drop the value from the result.
        return true;
    }

private:
    const std::string& fileName_;
    std::vector<std::set<std::string>> open_;
};

}  // namespace

Json ParseContentJson(const std::string& text, const std::string& fileName) {
    try {
        return Json::parse(text, RepeatedKeyGuard(fileName));
    } catch (const Json::parse_error& error) {
        throw ContentError(fileName + ": JSON syntax error at " + SyntaxFault(text, error));
    }
}

}  // namespace furrow
