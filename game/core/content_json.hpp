#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace furrow {

// Parses a content file. Throws ContentError naming the file and the line and column of
// a syntax error, or the key that one object holds twice.
nlohmann::json ParseContentJson(const std::string& text, const std::string& fileName);

}  // namespace furrow
