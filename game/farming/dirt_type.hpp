#pragma once

#include <optional>
#include <string>

namespace furrow {

// The soil of a plot. The farm mirror stores it by name.
enum class DirtType { Flat = 0, Dry = 1, Wet = 2 };

// "Flat", "Dry" or "Wet".
const char* DirtTypeName(DirtType type);
// The soil named exactly so; nothing for any other text.
std::optional<DirtType> ParseDirtType(const std::string& name);

}  // namespace furrow
