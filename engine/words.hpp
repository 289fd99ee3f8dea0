#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The words of one line, split at runs of white space (spaces, tabs, a stray '\r').
std::vector<std::string> Words(std::string_view line);

// The words from `first` to `last` with `separator` between each two.
std::string Join(std::vector<std::string>::const_iterator first, std::vector<std::string>::const_iterator last,
                 std::string_view separator);
std::string Join(const std::vector<std::string>& words, std::string_view separator);

}  // namespace engine
