/*
 * Splits a line into words at white space and joins words with a separator; a line passed through
 * both loses its outer spaces and its runs of them.
 */
#include "engine/words.hpp"

#include <cctype>

namespace engine {

namespace {
// The cast matters: isspace is undefined for a negative char, such as a UTF-8 byte where char is
// signed.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
}  // namespace

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        std::size_t j = i;
        while (j < line.size() && !IsSpace(line[j])) ++j;
        // White space at the end of the line leaves j equal to i, and no empty word is added.
        if (j > i) words.emplace_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

std::string Join(std::vector<std::string>::const_iterator first, std::vector<std::string>::const_iterator last,
                 std::string_view separator) {
    std::string joined;
    for (auto word = first; word != last; ++word) {
        if (word != first) joined += separator;
        joined += *word;
    }
    return joined;
}

std::string Join(const std::vector<std::string>& words, std::string_view separator) {
    return Join(words.begin(), words.end(), separator);
}

}  // namespace engine
