#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace furrow {

// Parses a content file. A fault the parser meets throws ContentError in the readers'
// own words, naming the file and the entry and field it met it in: a syntax error with
// its line and column, a number too large to hold, a key that one object holds twice.
nlohmann::json ParseContentJson(const std::string& text, const std::string& fileName);

}  // namespace furrow
