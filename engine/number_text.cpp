#include "engine/number_text.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace engine {

bool ParseFloat(std::string_view text, float& out) {
    if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t') return false;
    // strtof also takes hexadecimal, "inf" and "nan"; plain decimals are all we mean.
    if (text.find_first_not_of("0123456789.eE-+") != std::string_view::npos) return false;
    // The game never changes the C locale, so '.' is the decimal point here.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    out = value;
    return true;
}

}  // namespace engine
