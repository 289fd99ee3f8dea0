/*
 * Converts soil types to their saved names and back through one table.
 */
#include "game/farming/dirt_type.hpp"

#include <array>

namespace furrow {
namespace {

// Indexed by the enum's values, so the order must match DirtType.
constexpr std::array<const char*, 3> kNames{"Flat", "Dry", "Wet"};

}  // namespace

const char* DirtTypeName(DirtType type) { return kNames[static_cast<std::size_t>(type)]; }

std::optional<DirtType> ParseDirtType(const std::string& name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<DirtType>(i);
    return std::nullopt;
}

}  // namespace furrow
