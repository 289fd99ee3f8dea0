#pragma once

#include <string_view>

namespace engine {

// Reads a decimal number that fills `text` whole ("1.5", "-2", "3e-2"), the way
// std::from_chars would: no leading blanks or '+', no trailing characters, and the
// same in every locale. Not every standard library has from_chars for floats yet.
// False for anything else, or a value beyond a float's range.
bool ParseFloat(std::string_view text, float& out);

}  // namespace engine
