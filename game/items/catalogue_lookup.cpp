/*
 * Finds a plant record by exact name; the list must hold no null pointers, since the comparison
 * reads through them.
 */
#include "game/items/catalogue_lookup.hpp"

#include <algorithm>

#include "game/items/plant.hpp"

namespace furrow {

const Plant* FindPlant(const std::vector<Plant*>& plants, const std::string& name) {
    auto found = std::find_if(plants.begin(), plants.end(), [&](const Plant* plant) { return plant->name == name; });
    return found == plants.end() ? nullptr : *found;
}

}  // namespace furrow
